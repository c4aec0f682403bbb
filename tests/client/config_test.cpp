/*
 * Checks that the client's settings come back unchanged after a save and a load, that the usable
 * part of damaged JSON is kept, and that tree layouts are found and added by name. Whole TConfig
 * values are compared with ==, and the file tests each work in a temporary directory.
 */
#include "client/config.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

TConfig Parsed(std::string_view json)
{
    TConfig config;
    config.Parse(json);
    return config;
}

TEST(Config, IsWrittenInKeyOrderAndReadBack)
{
    const TConfig config{"jö \"x\"", "", "99", {{"vstA", {{0, 1, 50, false}}}, {"vstB", {}}}};
    const TTempDir dir;
    WriteFile(dir / cConfigFile, "the old one");
    config.SaveConfig(dir / cConfigFile);
    EXPECT_EQ(ReadFile(dir / cConfigFile), R"({
  "LastUser": "jö \"x\"",
  "Server": "",
  "Port": "99",
  "TreeArray": [
    {
      "Name": "vstA",
      "ColArray": [
        {
          "Index": 0,
          "Position": 1,
          "Width": 50,
          "Visible": false
        }
      ]
    },
    {
      "Name": "vstB",
      "ColArray": []
    }
  ]
}
)");
    TConfig read;
    read.LoadConfig(dir / cConfigFile);
    EXPECT_EQ(read, config);
}

TEST(Config, KeepsWhatItUnderstandsOfADamagedFile)
{
    // What was read before the damage is kept: the bare word oops ends its text after LastUser, so
    // the Port behind it is not read. A value of an unsuitable type or size is skipped on its own,
    // as the huge Width is, while the number 12121 is accepted as the text of Port.
    const std::pair<std::string, TConfig> cases[] = {
        {"", {}},
        {"[\"LastUser\"]", {}},
        {"\xEF\xBB\xBF{\"LastUser\": \"jo\", \"Port\": 12121}", {"jo", "", "12121"}},
        {R"({"LastUser": "jo", "Server": oops, "Port": "1"})", {"jo"}},
        {"{\"LastUser\": \"jo\", \"Server\": \"\xFF\"}", {"jo"}},
        {R"({"LastUser": "jo", "Other": {"LastUser": "no"}, "TreeArray": {"Name": "no"}})", {"jo"}},
        {R"({"TreeArray": [7, {"Name": "t", "ColArray": [[1], {"Index": 2, "Width": 99999999999, "Visible": 0, "Pos)",
         {.TreeArray = {{"t", {{.Index = 2}}}}}},
        {"{\"LastUser\": \"jo\", \"TreeArray\": " + std::string(100'000, '['), {"jo"}},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(Parsed(json), expected) << json.substr(0, 100);
}

TEST(Config, AFileThatCannotBeUsedChangesNothing)
{
    const TTempDir dir;
    // A directory in the file's place can be neither read nor replaced, whatever rights the test
    // runs with. It is also the one entry counted at the end.
    std::filesystem::create_directory(dir / cConfigFile);
    TConfig config{"jo"};
    config.LoadConfig(dir / cConfigFile);
    config.LoadConfig(dir / "missing");
    EXPECT_EQ(config.LastUser, "jo");
    EXPECT_THROW(config.SaveConfig(dir / cConfigFile), std::runtime_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no draft is left behind";
}

TEST(Config, ALayoutKeepsItsPlace)
{
    TConfig config{.TreeArray = {{"a"}, {"b"}}};
    // The name a is known, so index 0 is reused and its layout gains a column. Names are
    // case-sensitive, so A is appended as index 2.
    EXPECT_EQ(config.AddTree({"a", {{}}}), 0u);
    EXPECT_EQ(config.AddTree({"A"}), 2u);
    EXPECT_EQ(config.GetTree("a")->ColArray.size(), 1u);
    EXPECT_EQ(config.GetTree("B"), nullptr);
}

} // namespace
} // namespace quorrel::test
