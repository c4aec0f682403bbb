// Plans that were made from an outdated site, against the real server.
#include "editing/edit_refused.h"
#include "editing/patch_plans.h"
#include "editing/port_edits.h"
#include "editing/record_plans.h"
#include "editing/system_ports.h"
#include "support/site_fixture.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <random>

namespace quorrel::test {
namespace {

class TwoUsers : public testing::Test {
protected:
    template <class T>
    const T& Any(const std::vector<T>& rows)
    {
        // The throw also keeps the modulo below from dividing by zero. The test loop catches it
        // and goes on to the next step.
        if (rows.empty())
            throw TEditRefused("There is nothing to choose");
        return rows[Random() % rows.size()];
    }

    TBatch AnyPatchPlan(const TLinkedSite& view)
    {
        const auto port = [&] { return &Any(view.ListPorts()); };
        TPortArray ports{port(), port()};
        // Two equal picks shrink to one port, so a plan does not get the same port twice;
        // otherwise one or two remain.
        ports.resize(ports[0] == ports[1] ? 1 : 1 + Random() % 2);
        const TPatchChoice choice{ports[0], ports.size() > 1 ? ports[1] : nullptr, port(), port()};
        switch (Random() % 6) {
        case 0:
            return PlanPatchMove(choice);
        case 1:
            return PlanPatchSwap(*choice.FromA, *choice.ToA, "jo");
        case 2:
            return PlanPatchDelete(ports, "jo");
        case 3:
            return SameTraffic(ports) ? PlanTrafficChange(ports, Any(view.ListTraffic()).ID, "jo") : TBatch();
        default:
            return PlanPatchAdd(choice, Any(view.ListTraffic()).ID, "jo");
        }
    }

    /// The site stays small, so that the two users get in each other's way.
    TBatch AnyRecordPlan(const TLinkedSite& view)
    {
        TBatch batch;
        const TOrmNode cable{.SiteID = view.SiteID(), .NumPorts = 2};
        // The limits refill what deletes have taken: traffic below three, then nodes below three,
        // then ports below eight. Past them, half the plans delete traffic, a quarter a port and a
        // quarter a cable. The counts come from the view, which may be outdated.
        if (view.ListTraffic().size() < 3) {
            batch.Add(TOrmTraffic{.SiteID = view.SiteID()});
        } else if (view.ListNodes().size() < 3) {
            QueueCableAdd(batch, cable, CreatePorts(cable, ptOSP, {}));
        } else if (const TOrmNode& node = Any(view.ListNodes()); view.ListPorts().size() < 8) {
            batch = PlanPortsAdd(node, CreateSystemPorts(node, {}, "jo"));
        } else if (Random() % 2) {
            batch = PlanTrafficDelete(Any(view.ListTraffic()));
        } else if (Random() % 2) {
            batch = PlanPortDelete({&Any(view.ListPorts())}, "jo");
        } else {
            QueueCableDelete(batch, node.ID, {view.PortsOf(node.ID).begin(), view.PortsOf(node.ID).end()});
        }
        return batch;
    }

    // The order of these members matters: Client connects to Server and Site works through Client,
    // so each must be built after what it uses.
    TTestServer Server;
    const std::unique_ptr<IConnection> Client = Server.Connect();
    TSiteFixture Site{Client->Orm()};
    std::mt19937 Random{20240611};
};

TEST_F(TwoUsers, NoRunOfOperationsLeavesAFault)
{
    TLinkedSite views[] = {Site.Load(), Site.Load()};
    int applied = 0;
    int outdated = 0;
    for (int step = 0; step < 3000; ++step) {
        TLinkedSite& view = views[Random() % 2];
        TOutcome outcome;
        try {
            outcome = Client->Orm().BatchSend(Random() % 3 ? AnyPatchPlan(view) : AnyRecordPlan(view));
        } catch (const TEditRefused&) {
            continue;
        }
        ASSERT_TRUE(outcome || outcome.IsOutdated()) << outcome.Error;
        ++(outcome ? applied : outdated);

        TLinkedSite now = Site.Load();
        // Checked on a fresh load, not on a view: patched, having a sound partner and having
        // traffic must go together, with the same traffic at both ends.
        for (const TOrmPort& port : now.ListPorts()) {
            ASSERT_TRUE(port.Node) << step;
            ASSERT_EQ(port.IsPatched(), port.SoundPartner() != nullptr) << step;
            ASSERT_EQ(port.IsPatched(), port.Traffic != nullptr) << step;
            ASSERT_EQ(port.TrafficID, port.ToPort ? port.ToPort->TrafficID : 0) << step;
        }
        // This is how views grow old: in one step of three the sender keeps his, and the other
        // user's is not renewed here at all.
        if (Random() % 3)
            view = std::move(now);
    }
    // Without these floors the test would also pass if nearly all of the 3000 steps were refused
    // and nothing was sent.
    EXPECT_GT(applied, 800);
    EXPECT_GT(outdated, 300);
}

} // namespace
} // namespace quorrel::test
