// The records of a site as a workbook: the rack drawings, then a sheet for each OSP cable and each IFC cable.
#pragma once

#include "model/linked_site.h"
#include "workbook/rack_sheets.h"

namespace quorrel {

/// Nothing when two cables would share a sheet, which the user has then been told. A failure of the store is thrown.
std::optional<TWorkbook> CreateSiteWorkbook(const TLinkedSite& site, IRecordStore& store,
                                            const TShowMessage& showMessage);

// False, after a message, at the first cable whose sheet name is taken.
bool CreateOSPWorksheets(TWorkbook& workbook, const TLinkedSite& site, const TShowMessage& showMessage);
bool CreateIFCWorksheets(TWorkbook& workbook, const TLinkedSite& site, const TShowMessage& showMessage);

/// The name of a cable's sheet; empty for a system.
std::string GetSheetCaption(const TOrmNode& node, const TOrmSite& site);

} // namespace quorrel
