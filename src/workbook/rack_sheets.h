// Draws the racks of a site, with its cables on their shelves.
#pragma once

#include "protocol/record_store.h"
#include "sheets/workbook.h"

namespace quorrel {

/// Tells the user something, and waits until it has been read.
using TShowMessage = std::function<void(const std::string&)>;

/// Adds a sheet for each route that has racks. A failure of the store is thrown.
void CreateRackWorksheets(TWorkbook& workbook, TID siteID, IRecordStore& store, const TShowMessage& showMessage);

} // namespace quorrel
