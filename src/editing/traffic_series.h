// A run of consecutively numbered traffic names.
#pragma once

#include <string>
#include <vector>

namespace quorrel {

struct TTrafficSeries {
    std::vector<std::string> Names;
    std::string Error; ///< Why there are no names.
};

/// `firstName` has three parts, such as "AAAA-BBBB OTU 0001".
TTrafficSeries ListTraffNames(std::string_view firstName, int numEntries);

} // namespace quorrel
