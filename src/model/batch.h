// Changes to rows, and the batch that has the server apply several of them whole or not at all.
#pragma once

#include "model/tables.h"

namespace quorrel {

struct TColumnValue {
    const TColumn* Column;
    TValue Value;
    bool IsReference = false; ///< Value is the place of an earlier add in the batch, and stands for that row's ID.
};

/// One add, update, delete or expectation. It holds copies of the values, so the row may change or go afterwards.
struct TChange {
    enum TOperation { opAdd, opUpdate, opDelete, opExpect, opExpectNone };

    TOperation Op;
    const TTable* Table;
    TID ID = 0; ///< 0 unless it names a row.
    std::vector<TColumnValue> Values;

    bool NamesRow() const { return Op != opAdd && Op != opExpectNone; }
    bool IsExpectation() const { return Op == opExpect || Op == opExpectNone; }
    /// Gives the column the ID of the row that the add at that place in the batch makes.
    void Refer(const TColumn* column, std::int64_t place);

    static TChange Add(const TTable& table, const TOrm& row);
    /// `columns` is a list such as "Rack,EditedBy"; an empty one writes them all.
    static TChange Update(const TTable& table, const TOrm& row, std::string_view columns);
    static TChange Delete(const TTable& table, TID id);
    static TChange Expectation(TOperation op, const TTable& table, const TOrm& row, std::string_view columns);
};

class TBatch {
public:
    TBatch() = default;
    explicit TBatch(TChange change) { Queue(std::move(change)); }

    template <Record T>
    void Add(const T& row)
    {
        Queue(TChange::Add(T::Table(), row));
    }

    template <Record T>
    void Update(const T& row, std::string_view columns)
    {
        Queue(TChange::Update(T::Table(), row, columns));
    }

    template <Record T>
    void Delete(TID id)
    {
        Queue(TChange::Delete(T::Table(), id));
    }

    // What the plan takes for granted. The server checks it at this place in the batch, and refuses the whole batch
    // with 409 when it does not hold.

    template <Record T>
    void ExpectExists(TID id)
    {
        Queue({TChange::opExpect, &T::Table(), id});
    }

    /// The row exists, and has these values in the listed columns.
    template <Record T>
    void Expect(const T& row, std::string_view columns)
    {
        Queue(TChange::Expectation(TChange::opExpect, T::Table(), row, columns));
    }

    /// No row has these values in the listed columns.
    template <Record T>
    void ExpectNone(const T& values, std::string_view columns)
    {
        Queue(TChange::Expectation(TChange::opExpectNone, T::Table(), values, columns));
    }

    void Queue(TChange change) { FChanges.push_back(std::move(change)); }
    const std::vector<TChange>& Changes() const { return FChanges; }

private:
    std::vector<TChange> FChanges;
};

template <Record T>
TBatch BatchOfAdds(const std::vector<T>& rows)
{
    TBatch batch;
    for (const T& row : rows)
        batch.Add(row);
    return batch;
}

} // namespace quorrel
