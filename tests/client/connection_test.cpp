#include "support/test_server.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

using testing::ElementsAre;

TOrmSite Site(const std::string& stac)
{
    return {.SiteSTAC = stac};
}

TEST(Connection, CarriesEveryColumnOfEveryTableBothWays)
{
    TTestServer server;
    const auto connection = server.Connect();
    const auto roundTrip = [&]<Record T>(T row) {
        SCOPED_TRACE(T::Table().Name);
        for (int n = 0; const TColumn* column : T::Table().WritableColumns()) {
            const auto fill = [&]<class M>(M* member) {
                if constexpr (std::is_same_v<M, std::string>)
                    *member = std::string("\"'\\\n\0 é€𝄞", 15) + std::to_string(++n);
                else if constexpr (std::is_same_v<M, double>)
                    *member = 0.1 + 0.2;
                else
                    *member = std::numeric_limits<M>::max() - ++n;
            };
            std::visit(fill, column->Field(row));
        }
        const TOutcome added = connection->Orm().Add(row);
        ASSERT_EQ(added.Status, 201) << added.Error;
        const T stored = connection->Orm().Retrieve<T>(added.ID).value();
        for (const TColumn* column : T::Table().WritableColumns())
            EXPECT_EQ(column->Get(stored), column->Get(row)) << column->Name;
        EXPECT_TRUE(connection->Orm().Delete<T>(added.ID));
        EXPECT_FALSE(connection->Orm().Retrieve<T>(added.ID));
    };
    std::apply([&](auto... rows) { (roundTrip(rows), ...); },
               std::tuple<TOrmUsers, TOrmSite, TOrmTraffic, TOrmNode, TOrmPort, TOrmSlacks>());
}

TEST(Connection, ABatchHoldsEachRowAsItWasWhenQueued)
{
    TTestServer server;
    const auto connection = server.Connect();
    TBatch batch;
    TOrmSite site = Site("AAAA");
    batch.Add(site);
    site.SiteSTAC = "BBBB";
    batch.Add(site);
    site = {{.ID = 1}, "CCCC", "Main"};
    batch.Update(site, "SiteName");
    ASSERT_TRUE(connection->Orm().BatchSend(batch));

    const TResultTable rows = connection->Orm().ExecuteList("SELECT SiteSTAC, SiteName, ID, 2.0, NULL FROM site");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[0].Cells, ElementsAre(TValue("AAAA"), TValue("Main"), TValue(1), TValue(2.0), TValue()));
    EXPECT_THAT(rows[1].Cells, ElementsAre(TValue("BBBB"), TValue(""), TValue(2), TValue(2.0), TValue()));
}

TEST(Connection, OutlivesARestartWithoutCountingALogin)
{
    TTestServer server;
    const auto connection = server.Connect();
    server.Stop();
    EXPECT_THROW((void)connection->Orm().Add(Site("LOST")), TConnectionError);

    server.Start();
    EXPECT_TRUE(connection->Orm().Add(Site("KEPT")));
    TTextArray stacs;
    EXPECT_TRUE(connection->SiteService().ListStacs(stacs));
    EXPECT_THAT(stacs, ElementsAre("KEPT"));
    EXPECT_EQ(connection->Orm().Retrieve<TOrmUsers>(connection->UserID()).value().LoginCount, 0);
}

} // namespace
} // namespace quorrel::test
