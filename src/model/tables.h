// The columns of each record class. The SQL schema, the wire forms and the column lists of updates derive from here.
#pragma once

#include "model/records.h"

#include <concepts>
#include <string_view>
#include <variant>
#include <vector>

namespace quorrel {

template <class T>
concept Record = std::derived_from<T, TOrm> && requires
{
    T::Table();
};

/// A cell or a bound parameter. The empty alternative is SQL's NULL.
using TValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// A member of one record. An enumeration appears as its ordinal.
using TField = std::variant<std::int64_t*, double*, std::string*, std::uint8_t*>;

enum TColumnType { ctInteger, ctReal, ctText, ctEnum };

struct TColumn {
    std::string_view Name;
    TColumnType Type;
    /// The member that holds this column. The row must be of the column's own table.
    TField (*Field)(TOrm& row);
    /// The time stamps and the password: no request writes them.
    bool ServerOwned = false;

    TValue Get(const TOrm& row) const;
};

struct TTable {
    std::string_view Name;
    /// In stored order, without the ID.
    std::vector<TColumn> Columns;

    const TColumn* FindColumn(std::string_view name) const;
    /// The columns of a list such as "Rack,EditedBy", or all for an empty one; never those that the server owns.
    /// Throws std::invalid_argument for a name that is no column.
    std::vector<const TColumn*> WritableColumns(std::string_view names = {}) const;
};

struct TOrmModel {
    std::string_view Root;
    std::vector<const TTable*> Tables;

    const TTable* FindTable(std::string_view name) const;
};

TOrmModel CreateQuorrelModel();

} // namespace quorrel
