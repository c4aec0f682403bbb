/*
 * Loads sites from a test server through TSiteData and checks the counts and listings, and that a
 * load which fails leaves the earlier data in place. The fixture stores two sites, so that data
 * leaking from one into the other would show in the numbers.
 */
#include "support/site_fixture.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

// The members depend on each other in the order of their declaration: the client needs the server,
// and both site fixtures write through the client.
class SiteData : public testing::Test {
protected:
    SiteData()
    {
        const TID cable = Site.AddOspCable(1, 2);
        Site.Patch(Site.Port(cable, 1), Site.Port(cable, 2), Site.AddTraffic("USED"));
        Site.AddTraffic("SPARE");
        Other.AddSystem("elsewhere", 3);
    }

    TTestServer Server;
    const std::unique_ptr<IConnection> Client = Server.Connect();
    TSiteFixture Site{Client->Orm()};
    TSiteFixture Other{Client->Orm(), "EAST", "East Hill"};
};

TEST_F(SiteData, LoadsOneSiteAndCountsItsTraffic)
{
    TSiteData data(Client->UserID(), Site.SiteID(), *Client);
    data.LoadData(0);
    EXPECT_EQ(data.ShowStats(), "1: MAIN - Main Exchange\r\n1 - admin\r\nTraffic = 2\r\nNodes = 1\r\nPorts = 2");
    EXPECT_EQ(data.ShowNodeIDs(), "ID        IDValue   SiteID\r\n1         1         1\r\n");
    // The one patch counts twice, once for each port that carries the traffic.
    EXPECT_EQ(data.Site().ListTraffic()[0].PatchCount, 2);
    EXPECT_EQ(data.Site().ListTraffic()[1].PatchCount, 0);
    EXPECT_THAT(data.GetStacs(), testing::UnorderedElementsAre("MAIN", "EAST"));
    EXPECT_THAT(data.GetSyss(), testing::ElementsAre("DWDM", "OFSO"));
}

TEST_F(SiteData, AFailedLoadChangesNothing)
{
    TSiteData data(Client->UserID(), Site.SiteID(), *Client);
    const std::string before = data.ShowStats();
    EXPECT_THAT([&] { data.LoadData(404); },
                testing::ThrowsMessage<TRefusal>(testing::StrEq("SiteData - Error retrieving site record")));
    EXPECT_THAT([&] { data.SetUserID(404); },
                testing::ThrowsMessage<TRefusal>(testing::StrEq("SiteData - Error retrieving user record")));

    // The other site's record can still be found, but its ports cannot be read, so the load fails
    // with only part of the data available.
    Server.ExecuteSql("ALTER TABLE Port RENAME TO Elsewhere");
    EXPECT_THROW(data.LoadData(Other.SiteID()), TRefusal);
    EXPECT_EQ(data.ShowStats(), before);
}

} // namespace
} // namespace quorrel::test
