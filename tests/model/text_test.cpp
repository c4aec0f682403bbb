/*
 * Checks the small text helpers behind labels, numbers and times, mostly with tables of input and
 * expected result. The time test sets the zone of the whole process and does not put it back.
 */
#include "model/label_text.h"
#include "model/text.h"

#include <gmock/gmock.h>

namespace quorrel {
namespace {

TEST(LabelText, SplitsNamesAndRacks)
{
    const struct {
        TTextParts (*Split)(std::string_view);
        const char* Source;
        TTextParts Expected;
    } cases[] = {
        {SplitTrafficText, "", {"", ""}},
        {SplitTrafficText, "ONE", {"", "ONE"}},
        {SplitTrafficText, "ONE ", {"ONE", ""}},
        {SplitTrafficText, "ONE  TWO 3", {"ONE", " TWO 3"}},
        {GetTrafficStacs, "AAAA-BBBB OTU 0001", {"AAAA", "BBBB"}},
        {GetTrafficStacs, " -AAAA - BBBB", {"AAAA", "BBBB"}},
        {GetTrafficStacs, "AAAA", {"AAAA", ""}},
        {GetTrafficStacs, "", {"", ""}},
        {SplitRowRack, "12A03", {"12", "03"}},
        {SplitRowRack, "B12", {"12", ""}},
        {SplitRowRack, "r1a2", {"r1a2", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Split(c.Source), c.Expected) << c.Source;
}

TEST(LabelText, CountsOnInTheSameWidth)
{
    const std::pair<const char*, const char*> cases[] = {
        {"P09", "P10"}, {"X099", "X100"}, {"A99", "A100"},          {"007", "008"},
        {" B7 ", "B8"}, {"ABC", "Error"}, {"A2147483647", "Error"}, {"", "Error"},
    };
    for (const auto& [label, next] : cases)
        EXPECT_EQ(IncLabel(label), next) << label;
    EXPECT_EQ(CwLeftPad("1234", 3, '0'), "1234");
}

TEST(LabelText, SortsStacCodesWithoutRegardToCase)
{
    // By character code ZZZZ would come first, as capitals precede small letters.
    std::string a = "ZZZZ", b = "aaaa";
    SortStacCodes(a, b);
    EXPECT_EQ(a + b, "aaaaZZZZ");
    b = "AAAA";
    SortStacCodes(a, b);
    EXPECT_EQ(a + b, "aaaaAAAA");
}

TEST(LabelText, DigestsAsRfc1321)
{
    EXPECT_EQ(MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Text, ParsesWholeIntegersOnly)
{
    EXPECT_EQ(ParseInteger("+007"), 7);
    EXPECT_EQ(ParseInteger("-12"), -12);
    // The last text is 2^63, one more than a signed 64-bit integer holds.
    for (const char* bad : {"", "+", "+-1", "1 ", "1.5", "12x", "9223372036854775808"})
        EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
}

TEST(Text, FormatsNumbersAndTimes)
{
    EXPECT_EQ(PadNumber(-5, 2), "-05");
    // The sum is slightly more than 0.3 in binary, and the format must hide that.
    EXPECT_EQ(GeneralNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(FixedNumber(12.5, 3), "12.500");
    EXPECT_EQ(BoolToStrYN(true) + BoolToStrYN(false), "YN");
    EXPECT_THAT(GetTestSpeed("Load", std::chrono::steady_clock::now()), testing::MatchesRegex("Load in [0-9.]+ ms"));
    EXPECT_EQ(GetTestSpeed("Load", std::nullopt), "Timer not assigned");

    // In POSIX the sign is reversed: UTC-2 lies two hours east, so midnight UTC reads 02:00.
    setenv("TZ", "UTC-2", 1);
    tzset();
    EXPECT_EQ(TimeStampStr(4102444800), "2100-01-01 02:00");
    EXPECT_EQ(TimeStampStr(0), "");
}

} // namespace
} // namespace quorrel
