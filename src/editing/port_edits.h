// Batches that change or delete a selection of ports. The loaded ports themselves are never touched.
// Each expects what it was planned from and no more, so that a colleague's change to another column is no conflict.
#pragma once

#include "model/batch.h"

namespace quorrel {

/// Expects the port, and the one that it names, to be patched as they were when they were loaded.
void ExpectSamePatch(TBatch& batch, const TOrmPort& port);

/// Gives every port the values that `values` has in the listed columns ("RSST,Distance"), and names the editor.
TBatch PlanPortUpdate(const TPortArray& ports, TOrmPort values, std::string_view columns, const std::string& userName);

/// Changes the traffic of the ports and of their patch partners.
TBatch PlanTrafficChange(const TPortArray& ports, TID trafficID, const std::string& userName);

/// Deletes the ports and unpatches their partners.
TBatch PlanPortDelete(const TPortArray& ports, const std::string& userName);

/// Takes patch and traffic off the ports and off their partners.
TBatch PlanPatchDelete(const TPortArray& ports, const std::string& userName);

} // namespace quorrel
