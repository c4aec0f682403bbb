// Changes to rows, and the batch that has the server apply several of them whole or not at all.
#pragma once

#include "model/tables.h"

namespace quorrel {

struct TColumnValue {
    const TColumn* Column;
    TValue Value;
};

/// One add, update or delete. It holds copies of the values, so the row may change or go afterwards.
struct TChange {
    enum TOperation { opAdd, opUpdate, opDelete };

    TOperation Op;
    const TTable* Table;
    TID ID = 0; ///< 0 in an add.
    std::vector<TColumnValue> Values;

    static TChange Add(const TTable& table, const TOrm& row);
    /// `columns` is a list such as "Rack,EditedBy"; an empty one writes them all.
    static TChange Update(const TTable& table, const TOrm& row, std::string_view columns);
    static TChange Delete(const TTable& table, TID id);
};

class TBatch {
public:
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
