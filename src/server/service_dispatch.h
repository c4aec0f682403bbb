// Calls a service method by its name on the wire.
#pragma once

#include "protocol/contracts.h"
#include "protocol/json_reader.h"

namespace quorrel {

struct TServiceMethod {
    std::string_view Name;
    TAccess Access;
    /// Takes the request's arguments and gives the answer's body.
    std::string (*Call)(IRecordStore& orm, const TJson& arguments);
};

/// Null for a name that is no method. Names look like "SiteService.Add".
const TServiceMethod* FindServiceMethod(std::string_view name);

} // namespace quorrel
