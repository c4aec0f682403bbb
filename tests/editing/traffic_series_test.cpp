/*
 * Runs a table of first names through ListTraffNames, asking for two names each time, and compares
 * both the names and the error text.
 */
#include "editing/traffic_series.h"

#include <gmock/gmock.h>

namespace quorrel {
namespace {

TEST(TrafficSeries, NumbersTheThirdPart)
{
    const std::string parts = "Invlid number of parts in traffic name";
    const std::string number = "Number part of traffic name is not a number";
    // The third part is padded to four digits, so 7 gives 0007, while 9999 runs on to 10000. It
    // must fit a signed 32-bit integer, yet the name after 2147483647 counts on without wrapping.
    const std::pair<const char*, TTrafficSeries> cases[] = {
        {" A-B  OTU 7 ", {{"A-B OTU 0007", "A-B OTU 0008"}}},
        {"A-B OTU 9999", {{"A-B OTU 9999", "A-B OTU 10000"}}},
        {"A-B OTU 2147483647", {{"A-B OTU 2147483647", "A-B OTU 2147483648"}}},
        {"A-B OTU 2147483648", {{}, number}},
        {"A-B OTU 1A", {{}, number}},
        {"A-B 0001", {{}, parts}},
        {"A B OTU 0001", {{}, parts}},
    };
    for (const auto& [first, expected] : cases) {
        const TTrafficSeries series = ListTraffNames(first, 2);
        EXPECT_EQ(series.Names, expected.Names) << first;
        EXPECT_EQ(series.Error, expected.Error) << first;
    }
}

} // namespace
} // namespace quorrel
