// What can be asked of the records, wherever they are kept: behind a connection or in the server's own database.
#pragma once

#include "model/batch.h"
#include "protocol/http.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace quorrel {

/// A request that was turned down, with the HTTP status that says why.
class TRefusal : public std::runtime_error {
public:
    TRefusal(int status, const std::string& reason) : std::runtime_error(reason), FStatus(status) {}
    int Status() const { return FStatus; }

private:
    int FStatus;
};

/// What became of a write. True when it was applied; one that was refused has changed nothing.
struct [[nodiscard]] TOutcome {
    int Status = 200;
    TID ID = 0;        ///< Of the new row, after an add.
    std::string Error; ///< Why it was refused.

    explicit operator bool() const { return Status >= 200 && Status < 300; }
    /// Refused because the records are no longer as the writer knew them.
    bool IsOutdated() const { return Status == hsConflict || Status == hsNotFound; }
};

/// One row of a query's answer. NULL reads as 0 or as empty text.
struct TResultRow {
    std::vector<TValue> Cells;

    std::int64_t Integer(std::size_t column) const;
    double Real(std::size_t column) const;
    std::string Text(std::size_t column) const;
};
using TResultTable = std::vector<TResultRow>;

using TParams = std::vector<TValue>;

/// Where the rows of a list go, whatever their record class.
struct TRowSink {
    template <Record T>
    explicit TRowSink(std::vector<T>& rows)
        : Expect([&rows](std::size_t count) { rows.reserve(count); }),
          NewRow([&rows]() -> TOrm& { return rows.emplace_back(); })
    {}

    /// Called first by a store that knows how many rows there are: growing a large list costs more than reading it.
    std::function<void(std::size_t count)> Expect;
    std::function<TOrm&()> NewRow;
};

/// A read that is refused throws TRefusal, so that it can never pass for an empty answer.
/// A write that is refused says so in its outcome.
class IRecordStore {
public:
    virtual ~IRecordStore() = default;

    /// Fills one record of `sink` for each row found. `where` is what follows WHERE, with ? placeholders.
    /// It may be empty, end in an ORDER BY, or be one alone.
    virtual void ReadRows(const TTable& table, std::string_view where, const TParams& params, const TRowSink& sink) = 0;
    /// Runs one SELECT statement.
    virtual TResultTable ExecuteList(std::string_view sql) = 0;
    virtual TOutcome Apply(const TChange& change) = 0;
    virtual TOutcome BatchSend(const TBatch& batch) = 0;

    template <Record T>
    std::vector<T> RetrieveList(std::string_view where = {}, const TParams& params = {})
    {
        std::vector<T> rows;
        ReadRows(T::Table(), where, params, TRowSink(rows));
        return rows;
    }

    template <Record T>
    std::optional<T> Retrieve(TID id)
    {
        auto rows = RetrieveList<T>("ID = ?", {id});
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <Record T>
    TOutcome Add(const T& row)
    {
        return Apply(TChange::Add(T::Table(), row));
    }

    /// `columns` is a list such as "Rack,EditedBy"; an empty one writes them all.
    template <Record T>
    TOutcome Update(const T& row, std::string_view columns = {})
    {
        return Apply(TChange::Update(T::Table(), row, columns));
    }

    template <Record T>
    TOutcome Delete(TID id)
    {
        return Apply(TChange::Delete(T::Table(), id));
    }
};

} // namespace quorrel
