// From the ports on the real server to the texts on the rack sheets.
#include "sheets/sheet_checks.h"
#include "support/test_server.h"
#include "workbook/rack_sheets.h"
#include "workbook/showcase_site.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RackSheets : public testing::Test {
protected:
    /// For each rack, its sheet and then the texts of its drawing from the top down, without the drawer numbers.
    std::vector<std::string> Racks() const
    {
        TWorkbook workbook;
        CreateRackWorksheets(workbook, Site.SiteID(), Connection->Orm(),
                             [](const std::string& text) { ADD_FAILURE() << text; });
        std::vector<std::string> racks;
        for (const TWorksheet& sheet : workbook.Sheets()) {
            // A rack is 39 columns wide with 3 free columns after it, so the racks start at
            // columns 2, 44, 86 and so on.
            for (int left = 2; left < sheet.ColCount(); left += 42)
                racks.push_back(sheet.Name() + TextsOfRack(sheet, left));
        }
        return racks;
    }

    // Reads row by row and from left to right, so a shelf number at the right edge follows the
    // texts left of it in the same row. A merged range adds its text once, from its top left cell.
    static std::string TextsOfRack(const TWorksheet& sheet, int left)
    {
        std::string texts;
        for (int row = 0; row < sheet.RowCount(); ++row) {
            for (int col = left; col <= left + 38; ++col) {
                const std::string text = sheet.Cell(row, col).AsText();
                if (!text.empty() && !testing::Value(text, testing::MatchesRegex("D[0-9]+")))
                    texts += '|' + text;
            }
        }
        return texts;
    }

    // The order matters: Connection is made from Server, and Site from the connection. They are
    // destroyed in reverse, so the server outlives both.
    TTestServer Server;
    std::unique_ptr<IConnection> Connection = Server.Connect();
    TSiteFixture Site{Connection->Orm()};
};

TEST_F(RackSheets, ShowEveryCableOnItsShelfFromTheHighestDown)
{
    // With 12 fibres to a drawer, 18 fibres take drawers 3 and 4. Drawer 4 lies higher, so F13-18
    // is read before F1-12. The 3M shelf also brings the slack shelf below it, numbered 9 - 1 = 8.
    Site.AddOspCable(1, 18, On(st3M, "R1", 9, 3));
    Site.AddOspCable(2, 4, On(stFACT, "R1", 7));
    Site.AddOspCable(3, 4, On(stODF, "R2"), nrB);
    Site.AddIfcCable(1, 4, On(stMFPS, "R1", 6), On(stOFTP_3F, "E1", 2, 3));
    Site.AddIfcCable(2, 4, On(stOFTP_3F, "R1", 5, 2), On(stOFTP_4F, "E1", 4, 3));
    const TID lone = Site.AddIfcCable(3, 4, On(stOFTP_4F, "R1", 4, 4));
    // Without its second side the cable still gets its shelf, but the far end is shown as S0.
    Server.ExecuteSql(fmt::format("DELETE FROM Port WHERE NodeID = {} AND PortType = 2", lone));
    TSiteFixture(Connection->Orm(), "ELSE").AddOspCable(9, 4, On(stFACT, "R1", 20));

    EXPECT_THAT(Racks(), ElementsAre("A-Route|R1"
                                     "|9|MAIN-WEST OFSO 01/18 F13-18|MAIN-WEST OFSO 01/18 F1-12|Slack Shelf|8"
                                     "|FACT|MAIN-WEST OFSO 02/4|7|MAIN-WEST OFSO 02/4 F1-4"
                                     "|MFPS|MAIN-MAIN TF0001|6|DWDM   E1S2"
                                     "|MAIN-MAIN TF0002|5|DWDM|E1S4F3"
                                     "|MAIN-MAIN TF0003|4|DWDM|S0",
                                     "B-Route|R2"));
}

TEST_F(RackSheets, NeedACableOnRouteAOrB)
{
    // A cable on both routes brings no rack into the list by itself, and neither does a system.
    Site.AddOspCable(1, 4, On(stFACT, "R1"), nrAB);
    Site.AddSystem("Router", 2);
    EXPECT_THAT(Racks(), IsEmpty());
}

TEST_F(RackSheets, ARackNameCannotChangeTheQuery)
{
    // The quote, the condition and the placeholders must all come out on the sheet unchanged. If
    // the condition took effect, rack Unlisted, which has a FACT shelf, could turn up too.
    Site.AddOspCable(1, 4, On(stODF, "O'Neil') OR 1=1 -- {}?"));
    Site.AddOspCable(2, 4, On(stFACT, "Unlisted"), nrAB);
    EXPECT_THAT(Racks(), ElementsAre("A-Route|O'Neil') OR 1=1 -- {}?"));
}

TEST_F(RackSheets, ACableBetweenTheRoutesOpensRacksByItsSide)
{
    // These bring the racks into the list, and come last in them.
    for (int number = 1; const char* rack : {"R1", "R2", "R3", "R4"})
        Site.AddOspCable(number++, 4, On(stODF, rack), rack == std::string("R1") ? nrB : nrA);
    const TID tie = Site.AddIfcCable(1, 4, On(stFOMS, "R1", 5), On(stFOMS, "R2", 6), nrAB);
    // Side 1 gets sub-shelf 1 and side 2 gets sub-shelf 2, which puts R1 on the A-Route and R2 on
    // the B-Route. The ODF cables give these racks the opposite routes, so this result can only
    // come from the tie.
    Server.ExecuteSql(fmt::format("UPDATE Port SET SubShelf = PortType WHERE NodeID = {}", tie));
    Site.AddOspCable(5, 4, On(stFACT, "R3", 5), nrAB);
    Site.AddOspCable(6, 4, On(stMFPS, "R4", 5), nrAB);

    EXPECT_THAT(Racks(), ElementsAre("A-Route|R1|FOMS|MAIN-MAIN TF0001|5|DWDM   R2S6", "A-Route|R4",
                                     "B-Route|R2|FOMS|MAIN-MAIN TF0001|6|DWDM   R1S5",
                                     "A-B Route|R3|FACT|MAIN-WEST OFSO 05/4|5|MAIN-WEST OFSO 05/4 F1-4"));

    // Between two sites, sub-shelf 2 stands at the other one.
    Server.ExecuteSql(fmt::format("UPDATE Node SET StacB = 'WEST' WHERE ID = {}", tie));
    EXPECT_THAT(Racks(), testing::Contains("B-Route|R2"));
}

TEST_F(RackSheets, TheFirstCableWithARouteDecidesTheSheet)
{
    Site.AddOspCable(1, 4, On(stODF, "R0"), nrB);
    // A route that is no member is passed over, so cable 3 decides for R1, although cable 4 has
    // the lower shelf number. The FACT shelf of cable 2 is still drawn there.
    Site.AddOspCable(2, 4, On(stFACT, "R1", 9), static_cast<TNodeRoute>(cNoMember));
    Site.AddOspCable(3, 4, On(stODF, "R1", 2), nrB);
    Site.AddOspCable(4, 4, On(stODF, "R1", 1), nrA);

    EXPECT_THAT(Racks(), ElementsAre("B-Route|R0", "B-Route|R1|FACT|MAIN-WEST OFSO 02/4|9|MAIN-WEST OFSO 02/4 F1-4"));
}

TEST_F(RackSheets, FailRatherThanShowTooLittle)
{
    Site.AddOspCable(1, 4);
    // 2147483648 is one more than a 32-bit int can hold.
    Server.ExecuteSql("UPDATE Port SET SB = 2147483648");
    EXPECT_THROW(Racks(), std::range_error);
    // The oversized value is still stored, but now the query itself fails, which gives the other
    // exception.
    Server.ExecuteSql("ALTER TABLE Port RENAME COLUMN Rack TO Gone");
    EXPECT_THROW(Racks(), TRefusal);
}

} // namespace
} // namespace quorrel::test
