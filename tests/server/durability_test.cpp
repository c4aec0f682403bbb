// What the server has acknowledged is there, whatever happens to it.
#include "server/server_fixture.h"

#include <sys/resource.h>

#include <atomic>
#include <thread>

namespace quorrel::test {
namespace {

using Durability = TServerTest;

/// Adds ports that carry the batch's number as their NodeID.
TBatch NumberedBatch(TID number, int size)
{
    TBatch batch;
    // The notes give a batch its weight: 5,000 ports carry a million bytes of them.
    const TOrmPort port{.NodeID = number, .Notes = std::string(200, 'x')};
    for (int i = 0; i < size; ++i)
        batch.Add(port);
    return batch;
}

TEST_F(Durability, EveryCommitWaitsForTheDisk)
{
    EXPECT_EQ(Stored("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Stored("PRAGMA synchronous"), "2"); // FULL, on a connection opened as the server opens its own.
}

TEST_F(Durability, SigkillAmidBatchesLosesNoAcknowledgedOneAndLeavesNoneHalfDone)
{
    constexpr int cSize = 400;
    // The numbers run on through all rounds, so no two batches share a NodeID and each can be
    // counted by itself.
    std::atomic<TID> next = 0;
    std::mutex mutex;
    std::vector<TID> acknowledged;
    for (int round = 0; round < 6; ++round) {
        std::atomic<int> progress = 0;
        // Each sender runs until its connection breaks. A number is recorded only after its answer
        // has come, so a batch in flight at the kill may be stored or not, but is never listed as
        // acknowledged.
        const auto keepSending = [&](std::unique_ptr<IConnection> connection) {
            try {
                for (TID number = ++next; connection->Orm().BatchSend(NumberedBatch(number, cSize)); number = ++next) {
                    const std::lock_guard lock(mutex);
                    acknowledged.push_back(number);
                    ++progress;
                }
                ADD_FAILURE() << "A batch was refused";
            } catch (const TConnectionError&) {
            }
            // Frees the waiting loop below even if the senders end before four batches are
            // through.
            progress += 100;
        };
        {
            // With several senders the next batch is always waiting, so the server is killed at work.
            std::vector<std::jthread> senders;
            for (int i = 0; i < 4; ++i)
                senders.emplace_back(keepSending, Server.Connect());
            while (progress < 4)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // From 0 to 3.5 milliseconds, so that each round's kill lands at a different point of
            // the work.
            std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
            Server.Kill();
        }
        // The senders were joined at the end of the block above, so none is left to meet the new
        // server.
        Server.Start();
    }
    // Six rounds with at least four acknowledged batches each.
    EXPECT_GE(acknowledged.size(), 24);
    // Each group is one batch. If all are whole, the only distinct count is 400; a half-stored
    // batch would add a second number, whether acknowledged or not.
    EXPECT_EQ(Stored("SELECT DISTINCT COUNT(*) FROM Port GROUP BY NodeID"), std::to_string(cSize));
    EXPECT_EQ(Stored(fmt::format("SELECT COUNT(DISTINCT NodeID) FROM Port WHERE NodeID IN ({})",
                                 fmt::join(acknowledged, ","))),
              std::to_string(acknowledged.size()));
    EXPECT_EQ(Stored("PRAGMA integrity_check"), "ok");
}

TEST_F(Durability, AFullDiskFailsWritesWholeAndTheServerCarriesOn)
{
    // A limit on the size of its files is a full disk that takes no privileges to arrange.
    const auto limitFiles = [this](rlim_t size) {
        rlimit limit{};
        // Only the soft limit changes. The hard one is kept, and therefore the soft one can be
        // raised again later without privileges.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(size, limit.rlim_max);
        ASSERT_EQ(prlimit(Server.ProcessID(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    const auto connection = Server.Connect();
    IRecordStore& orm = connection->Orm();
    ASSERT_TRUE(orm.Add(TOrmNode()));
    ASSERT_TRUE(orm.BatchSend(NumberedBatch(1, 100)));

    limitFiles(1 << 20);
    // The first fails as it commits; the second outgrows the page cache and fails midway.
    EXPECT_GE(orm.BatchSend(NumberedBatch(2, 5'000)).Status, 500);
    EXPECT_GE(orm.BatchSend(NumberedBatch(3, 40'000)).Status, 500);
    // Now even a single record or a deletion is too much.
    limitFiles(4096);
    EXPECT_GE(orm.Add(TOrmSite()).Status, 500);
    EXPECT_FALSE(connection->NodeService().Delete(1));
    // Reading still works, and finds just the 100 ports from before the limit.
    EXPECT_EQ(Server.Connect()->Orm().RetrieveList<TOrmPort>().size(), 100);

    limitFiles(RLIM_INFINITY);
    EXPECT_TRUE(orm.BatchSend(NumberedBatch(4, 5'000)));
    // A kill gives the server no chance to tidy up, so the counts below rest on what had reached
    // the disk.
    Server.Kill();
    EXPECT_EQ(Stored("SELECT NodeID, COUNT(*) FROM Port GROUP BY NodeID"), "1|100 4|5000");
    EXPECT_EQ(Stored("PRAGMA integrity_check"), "ok");
}

TEST_F(Durability, FiftyClientsAtOnceLoseNoWriteAndSeeNoHalfBatch)
{
    const auto work = [this](TID client) {
        const auto connection = Server.Connect();
        for (int i = 0; i < 4; ++i) {
            TNode node{.SiteID = client};
            EXPECT_EQ(connection->NodeService().Add(node), 201);
            // The node's new ID numbers its ten ports. As every batch adds ten and a deleted node
            // takes its ten along, a count that is no multiple of ten would show a half-done
            // write.
            const TOutcome outcome = connection->Orm().BatchSend(NumberedBatch(node.ID, 10));
            EXPECT_TRUE(outcome) << outcome.Error;
            EXPECT_EQ(connection->Orm().ExecuteList("SELECT COUNT(*) % 10 FROM Port").at(0).Integer(0), 0);
            EXPECT_TRUE(i % 2 == 0 || connection->NodeService().Delete(node.ID));
        }
    };
    std::vector<std::jthread> clients;
    for (TID client = 1; client <= 50; ++client)
        clients.emplace_back(work, client);
    // Joins all threads before the counting starts.
    clients.clear();
    // 50 clients add 4 nodes with 10 ports each, 2,000 ports in all; deleting every second node
    // leaves half.
    EXPECT_EQ(Stored("SELECT COUNT(*), COUNT(DISTINCT NodeID) FROM Port"), "1000|100");
    EXPECT_EQ(Stored("SELECT COUNT(*), COUNT(DISTINCT SiteID) FROM Node"), "100|50");
}

} // namespace
} // namespace quorrel::test
