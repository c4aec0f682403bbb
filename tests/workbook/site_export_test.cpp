// A whole site, from the server to each kind of file. The files stay among the artifacts.
#include "sheets/read_back.h"
#include "sheets/sheet_checks.h"
#include "support/test_server.h"
#include "workbook/showcase_site.h"
#include "workbook/site_workbook.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

class SiteExport : public testing::Test {
protected:
    // The server and the connection are local, so they are gone before a test body runs. The tests
    // work only on the finished workbook in memory. A message from the builder counts as a
    // failure, and value() throws if there is no workbook.
    SiteExport()
    {
        const TTestServer server;
        const auto connection = server.Connect();
        TSiteFixture site(connection->Orm());
        FillShowcaseSite(site, connection->Orm());
        const auto unexpected = [](const std::string& text) { ADD_FAILURE() << text; };
        Workbook = CreateSiteWorkbook(site.Load(), connection->Orm(), unexpected).value();
    }

    std::filesystem::path Save(const std::string& name, TFileFormat format) const
    {
        const auto path = ArtifactPath("workbook/" + name);
        SaveToSpreadsheetFile(Workbook, path, format);
        return path;
    }

    TWorkbook Workbook;
};

TEST_F(SiteExport, OtherProgramsReadWhatWasGenerated)
{
    const std::pair<const char*, TFileFormat> files[] = {{"site.xlsx", sfOOXML},       {"site-97.xls", sfExcel8},
                                                         {"site-5.xls", sfExcel5},     {"site-2.xls", sfExcel2},
                                                         {"site.ods", sfOpenDocument}, {"site.csv", sfCSV}};
    for (const auto& [name, format] : files) {
        SCOPED_TRACE(name);
        // The rack sheets have the positions 0 to 2, so 3 is WEST-O-01-24. It must be set before
        // saving, because the file is compared with this same workbook.
        Workbook.ActiveSheet = format == sfExcel2 || format == sfCSV ? 3 : 0; // A cable, where there is only one sheet.
        ExpectCarried(ReadBack(Save(name, format), format), Workbook, format);
    }
}

TEST_F(SiteExport, LibreOfficeMergesTheRacksOfAnExcel5FileAsWeDo)
{
    const TTempDir dir;
    SaveToSpreadsheetFile(Workbook, dir / "site.xls", sfExcel5);
    // Merges are compared without regard to order, as only the set of ranges matters.
    EXPECT_THAT(ReadWithLibreOffice(dir / "site.xls").Sheet(0).Merges(),
                testing::UnorderedElementsAreArray(Workbook.Sheet(0).Merges()));
}

TEST_F(SiteExport, TheWikiHasTheRacksThenTheOspCablesThenTheIfcCables)
{
    std::istringstream wiki(ReadFile(Save("site.wikitable_wikimedia", sfWikiTable_WikiMedia)));
    std::vector<std::string> headings;
    for (std::string line; std::getline(wiki, line);) {
        // A heading such as "== A-Route ==" has 3 characters to drop at each end: 13 - 6 leaves
        // the 7 of "A-Route".
        if (line.starts_with("== "))
            headings.push_back(line.substr(3, line.size() - 6));
    }
    // The name of an OSP cable ends in its fibre count, as in WEST-O-01-24 for cable 1 with 24
    // fibres, while that of an IFC cable has only its number.
    EXPECT_THAT(headings, testing::ElementsAre("A-Route", "B-Route", "A-B Route", "WEST-O-01-24", "WEST-O-02-06",
                                               "WEST-O-03-06", "WEST-O-04-12", "WEST-O-05-12", "WEST-O-06-04",
                                               "WEST-O-07-04", "WEST-O-08-12", "WEST-O-09-12", "MAIN-MAIN TF01",
                                               "MAIN-MAIN TF02", "MAIN-MAIN TF03", "MAIN-MAIN TF04"));
}

} // namespace
} // namespace quorrel::test
