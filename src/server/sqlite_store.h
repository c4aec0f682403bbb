// The records in the database file, through one connection.
#pragma once

#include "server/sqlite.h"

#include <map>

namespace quorrel {

/// A missing row, a used ID or an unmet expectation shows in a write's outcome; a failure of the storage throws
/// TSqliteError. Rights are the caller's concern.
class TSqliteStore final : public IRecordStore {
public:
    explicit TSqliteStore(const std::string& file);
    TSqliteStore(const TSqliteStore&) = delete;
    TSqliteStore& operator=(const TSqliteStore&) = delete;

    TDatabase& Database() { return FDatabase; }

    void ReadRows(const TTable& table, std::string_view where, const TParams& params, const TRowSink& sink) override;
    TResultTable ExecuteList(std::string_view sql) override;
    /// An add whose ID is above 0 gets that ID, provided that no row ever had it.
    TOutcome Apply(const TChange& change) override { return Apply(change, {}); }
    TOutcome BatchSend(const TBatch& batch) override;

private:
    /// `addedIDs` has an entry for each earlier change of the batch.
    TOutcome Apply(const TChange& change, const std::vector<TID>& addedIDs);
    /// Whether the statement has found a row.
    bool Execute(const TChange& change, const std::vector<TID>& addedIDs);
    TStatement& StatementFor(const TChange& change);

    TDatabase FDatabase;
    /// By table, operation and the bit set of the columns written.
    std::map<std::tuple<const TTable*, TChange::TOperation, std::uint64_t>, TStatement> FStatements;
};

} // namespace quorrel
