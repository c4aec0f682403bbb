/*
 * Pins the exact text that the JSON writer and the batch writer produce, and how strictly the
 * table reader judges its input. Both writers are compared as whole strings, so a changed comma,
 * field order or number format fails here. The reader pushes rows through a sink into a vector,
 * and must throw TMalformed for every bad document.
 */
#include "protocol/table_reader.h"
#include "protocol/wire.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quorrel {
namespace {

TEST(JsonWriter, WritesValidJsonWhateverItIsGiven)
{
    // JSON has no infinity or NaN, so both become null. Each byte that is not valid UTF-8 becomes
    // its own U+FFFD: E2 82 gives two of them, ED A0 80 three. The explicit length 7 keeps the
    // zero byte in the string.
    const std::pair<TValue, std::string> cases[] = {
        {TValue(), "null"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {3.0, "3.0"},
        {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
        {1e21, "1e+21"},
        {INFINITY, "null"},
        {NAN, "null"},
        {"", R"("")"},
        {"a,", R"("a,")"},
        {std::string("a\"b\\c\n\0", 7), R"("a\"b\\c\u000a\u0000")"},
        {"é€𝄞", R"("é€𝄞")"},
        {"a\xFFz", "\"a\uFFFDz\""},
        {"cut \xE2\x82", "\"cut \uFFFD\uFFFD\""},
        {"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""}, // Half a surrogate pair.
        {std::string(500'000, 'x') + '"', '"' + std::string(500'000, 'x') + R"(\"")"},
    };
    // The empty object after the value shows that a comma follows every kind of value.
    for (const auto& [value, json] : cases)
        EXPECT_EQ(TJsonWriter().BeginArray().Value(value).BeginObject().EndObject().EndArray().Take(),
                  '[' + json + ",{}]");
}

TEST(Wire, ABatchHasTheFormThatOutsideServersAndClientsExpect)
{
    // The added row goes out without its ID 9 and CreatedOn 5, and the update without EditedOn
    // although it is named.
    TBatch batch;
    batch.Add(TOrmSite{{.ID = 9, .CreatedOn = 5}, "ABCD"});
    batch.Update(TOrmPort{{.ID = 7}}, "Distance,PortDir,EditedOn");
    batch.Delete<TOrmNode>(3);
    EXPECT_EQ(WriteBatch(batch), R"([{"Op":"add","Table":"Site","Row":)"
                                 R"({"SiteSTAC":"ABCD","SiteName":"","Notes":"","CreatedBy":"","EditedBy":""}},)"
                                 R"({"Op":"update","Table":"Port","ID":7,"Row":{"Distance":0.0,"PortDir":0}},)"
                                 R"({"Op":"delete","Table":"Node","ID":3}])");
}

TEST(TableReader, RefusesATableThatIsCutShortOrOfAnotherShape)
{
    const std::string columns = R"({"Columns": ["ID", "SiteSTAC", "SiteName", "Notes", "CreatedOn", "CreatedBy", )"
                                R"("EditedOn", "EditedBy"], "Rows": )";
    std::vector<TOrmSite> sites;
    const auto read = [&sites](const std::string& json) {
        TTableReader().ReadRecordTable(json, TOrmSite::Table(), TRowSink(sites));
    };
    // A good table comes first, so that the refusals below cannot stem from the shared columns.
    read(columns + R"([[4, "AB\u00e9", "", "", 1, "", 2, "eve"]]})");
    EXPECT_EQ(sites.at(0).SiteSTAC, "ABé");
    EXPECT_EQ(sites.at(0).EditedBy, "eve");

    // In turn: no closing brackets, two cells for eight columns, nine cells, a number where text
    // belongs, missing columns, no JSON, nothing.
    for (const std::string& json :
         {columns + R"([[4, "A", "", "", 1, "", 2, ""])", columns + R"([[4, "A"]]})",
          columns + R"([[4, "A", "", "", 1, "", 2, "", 0]]})", columns + R"([[4, 5, "", "", 1, "", 2, ""]]})",
          std::string(R"({"Columns": ["ID"], "Rows": []})"), std::string("<html>"), std::string()})
        EXPECT_THROW(read(json), TMalformed) << json;
}

} // namespace
} // namespace quorrel
