/*
 * Checks the planning of patch edits on a small frame of ports whose state is written as text. A
 * plan function turns a choice of ports into a TBatch, TFrame::Apply carries that batch out in
 * memory, and TFrame::State gives the result back as text to compare. Tables of cases cover the
 * results, the refusals and the columns written. A long random run then checks that no sequence of
 * edits leaves a faulty patch or touches a port that was not involved.
 */
#include "editing/edit_refused.h"
#include "editing/patch_list.h"
#include "editing/patch_pairing.h"
#include "editing/patch_plans.h"
#include "editing/port_edits.h"
#include "editing/site_check.h"
#include "model/text.h"

#include <gmock/gmock.h>

#include <random>

namespace quorrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ports a, b, c ... of one cable. A state reads "a>b1 b>a1": port a names b, and carries traffic 1.
class TFrame {
public:
    static constexpr int cPorts = 8;

    explicit TFrame(std::string_view state)
    {
        // IDs start at 1 because 0 in PatchedToID means no patch. Port a has ID 1 and sits at
        // index 0.
        for (TID id = 1; id <= cPorts; ++id)
            FPorts.push_back({{.ID = id}, 1, 1, ptOSP, id});
        // Each end is read by position, so "a>b1" sets PatchedToID 2 and TrafficID 1 on port a,
        // and traffic is limited to one digit. A letter beyond h may only stand as a target, where
        // it names a port that does not exist.
        for (const std::string_view end : Split(state, " ")) {
            FPorts[end[0] - 'a'].PatchedToID = end[2] - 'a' + 1;
            FPorts[end[0] - 'a'].TrafficID = end[3] - '0';
        }
        Link();
    }

    const TLinkedSite& Site() const { return FSite; }
    /// Null for a blank.
    const TOrmPort* operator[](char name) const { return FSite.FindPort(name - 'a' + 1); }

    /// An operation reads "add ab cd": its name, its ports, and their targets.
    TBatch Plan(std::string_view operation) const
    {
        auto words = Split(operation, " ");
        // Missing words become empty, and the two blanks added below make both letters of a word
        // safe to index. A blank gives an ID that no port has, and so a null port in the choice.
        words.resize(3);
        const std::string from = std::string(words[1]) + "  ", to = std::string(words[2]) + "  ";
        const TPatchChoice choice{(*this)[from[0]], (*this)[from[1]], (*this)[to[0]], (*this)[to[1]]};
        TPortArray ports{choice.FromA, choice.FromB};
        // The plans that take a list expect real ports only, so an unused second place is dropped.
        std::erase(ports, nullptr);
        // A swap dereferences both ports, so its operation must name two that exist. A word not
        // listed here is planned as a delete.
        return words[0] == "add"       ? PlanPatchAdd(choice, 9, "jo")
               : words[0] == "move"    ? PlanPatchMove(choice)
               : words[0] == "swap"    ? PlanPatchSwap(*choice.FromA, *choice.FromB, "jo")
               : words[0] == "traffic" ? PlanTrafficChange(ports, 9, "jo")
               : words[0] == "remove"  ? PlanPortDelete(ports, "jo")
                                       : PlanPatchDelete(ports, "jo");
    }

    void Apply(const TBatch& batch)
    {
        for (const TChange& change : batch.Changes()) {
            // An expectation carries nothing to write, so there is nothing to carry out.
            if (change.IsExpectation())
                continue;
            TOrmPort& port = FPorts[change.ID - 1];
            // A deleted port is only cleared and stays in FPorts, because the index of a port is
            // its ID less one. State leaves it out, as it has neither patch nor traffic.
            if (change.Op == TChange::opDelete)
                port.PatchedToID = port.TrafficID = 0;
            for (const TColumnValue& value : change.Values) {
                // State shows only the patch and the traffic, so text columns such as EditedBy are
                // passed over. An integer column written here must be a 64-bit member, or std::get
                // throws.
                if (value.Column->Type == ctInteger)
                    *std::get<std::int64_t*>(value.Column->Field(port)) = std::get<std::int64_t>(value.Value);
            }
        }
        // The linked site is built from FPorts and does not follow changes to it, so it is built
        // again.
        Link();
    }

    std::string State() const
    {
        std::string state;
        for (const TOrmPort& port : FPorts) {
            // A port left with traffic but no patch prints the character before a as its target.
            // No expected text contains that, so such a leftover fails the comparison.
            if (port.PatchedToID != 0 || port.TrafficID != 0)
                state += fmt::format(" {:c}>{:c}{}", 'a' + port.ID - 1, 'a' + port.PatchedToID - 1, port.TrafficID);
        }
        return Trim(state);
    }

private:
    void Link() { FSite = TLinkedSite({}, {}, {TOrmNode{{.ID = 1}}}, FPorts); }

    std::vector<TOrmPort> FPorts;
    TLinkedSite FSite;
};

std::vector<std::string> Writes(const TBatch& batch)
{
    std::vector<std::string> writes;
    for (const TChange& change : batch.Changes()) {
        if (change.IsExpectation())
            continue;
        // An entry is the port's letter and then the names of the columns written. A deletion has
        // no columns and shows as the bare letter.
        writes.emplace_back(1, static_cast<char>('a' + change.ID - 1));
        for (const TColumnValue& value : change.Values)
            (writes.back() += ' ') += value.Column->Name;
    }
    return writes;
}

constexpr const char* cTwoPatches = "a>b1 b>a1 c>d2 d>c2";
// Port a names c, but c is patched to d and does not name a back.
constexpr const char* cOneEnded = "a>c1 c>d2 d>c2";

TEST(Patches, EachOperationGivesTheSoundResult)
{
    // Each case gives a state, an operation and the state after it. "move a e" on the two patches
    // lets b, the far end of a, name e with traffic 1, and clears a. "add a c" takes both ports
    // out of their old patches, so b and d end up free. Where a port has no patch, as in "move e
    // f", nothing changes.
    const char* const cases[][3] = {
        {"", "add a e", "a>e9 e>a9"},
        {"", "add a ef", "a>e9 e>a9"},
        {"", "add ab fe", "a>f9 b>e9 e>b9 f>a9"},
        {cTwoPatches, "add a c", "a>c9 c>a9"},
        {cTwoPatches, "add a b", "a>b9 b>a9 c>d2 d>c2"},
        {cTwoPatches, "add ac db", "a>d9 b>c9 c>b9 d>a9"},
        {cTwoPatches, "move a e", "b>e1 c>d2 d>c2 e>b1"},
        {cTwoPatches, "move a c", "b>c1 c>b1"},
        {cTwoPatches, "move ab ef", "c>d2 d>c2 e>f1 f>e1"},
        {cTwoPatches, "move ac ce", "b>c1 c>b1 d>e2 e>d2"},
        {cTwoPatches, "move ac ca", "a>d2 b>c1 c>b1 d>a2"},
        {cTwoPatches, "move e f", cTwoPatches},
        {cTwoPatches, "swap ac", "a>d2 b>c1 c>b1 d>a2"},
        {cTwoPatches, "swap ea", "b>e1 c>d2 d>c2 e>b1"},
        {cTwoPatches, "delete ab", "c>d2 d>c2"},
        {cTwoPatches, "traffic a", "a>b9 b>a9 c>d2 d>c2"},
        {cTwoPatches, "remove ae", "c>d2 d>c2"},
        // The patch that c really has is none of a's business.
        {cOneEnded, "delete a", "c>d2 d>c2"},
        {cOneEnded, "remove a", "c>d2 d>c2"},
        {cOneEnded, "traffic a", "a>c9 c>d2 d>c2"},
        {cOneEnded, "move a e", "c>d2 d>c2 e>c1"},
        {cOneEnded, "add a e", "a>e9 c>d2 d>c2 e>a9"},
    };
    for (const auto& [before, operation, after] : cases) {
        TFrame frame(before);
        frame.Apply(frame.Plan(operation));
        EXPECT_EQ(frame.State(), after) << operation << " on " << before;
    }
}

TEST(Patches, ASinglePortKeepsOnlyTheTargetThatItGets)
{
    const TFrame frame("");
    // With one port to patch, only one of the targets c and d can be used. The flag moves c to the
    // second place in the preview, yet the pairing for an add still hands it to the first port.
    // For the move it selects d instead.
    const TPatchChoice picked{frame['a'], nullptr, frame['c'], frame['d']};
    const auto targets = [](const TPatchChoice& choice) { return std::array{choice.ToA, choice.ToB}; };
    EXPECT_THAT(targets(PreviewForAdd(picked, false)), ElementsAre(frame['c'], nullptr));
    EXPECT_THAT(targets(PreviewForAdd(picked, true)), ElementsAre(nullptr, frame['c']));
    EXPECT_THAT(targets(PairedForAdd(picked, true)), ElementsAre(frame['c'], nullptr));
    EXPECT_THAT(targets(PairedForMove(picked, true, 2)), ElementsAre(frame['d'], nullptr));
}

TEST(Patches, APortWithoutANodeIsNoTarget)
{
    const TFrame frame(cTwoPatches);
    const TOrmPort orphan{{.ID = 99}};
    EXPECT_THROW(PlanPatchAdd({.FromA = frame['e'], .ToA = &orphan}, 9, "jo"), TEditRefused);
    EXPECT_THROW(PlanPatchMove({.FromA = frame['a'], .ToA = &orphan}), TEditRefused);
}

TEST(Patches, RefusesAChoiceThatHasNoSoundResult)
{
    // On this frame d is the far end of c, so "move ac de" would put a on a port that belongs to
    // the other patch being moved. In "add ef fg" port f would be in both new patches.
    const char* const cases[][2] = {
        {"add a", "Patch A error - Please review patch data"},
        {"add ac e", "Patch B error - Please review patch data"},
        {"add e e", "itself"},
        {"add ef fg", "both patches"},
        {"move a", "First patch does not have a target port"},
        {"move ac e", "Second patch does not have a target port"},
        {"move a a", "already on"},
        {"move a b", "own far end"},
        {"move ac de", "far end of the other"},
        {"move e a", "no patch to move"},
        {"swap ab", "patched to each other"},
    };
    // Plans are made but not applied, so one frame serves all the cases.
    const TFrame frame(cTwoPatches);
    for (const auto& c : cases)
        EXPECT_THAT([&] { frame.Plan(c[0]); }, testing::ThrowsMessage<TEditRefused>(testing::HasSubstr(c[1]))) << c[0];
}

TEST(Patches, WritesOnlyTheColumnsThatChange)
{
    const TFrame frame(cTwoPatches);
    // The far end b keeps its traffic, so only its target is written, while a loses both values
    // and e gains both.
    EXPECT_THAT(Writes(frame.Plan("move a e")),
                ElementsAre("b PatchedToID", "a PatchedToID TrafficID", "e PatchedToID TrafficID"));
    EXPECT_THAT(Writes(frame.Plan("add e f")),
                ElementsAre("e PatchedToID TrafficID EditedBy", "f PatchedToID TrafficID EditedBy"));
    EXPECT_THAT(Writes(frame.Plan("swap ac")), testing::Each(testing::EndsWith("EditedBy")));
    // Each deletion is preceded by a write that clears the far end of the port being deleted.
    EXPECT_THAT(Writes(frame.Plan("remove ab")),
                ElementsAre("b PatchedToID TrafficID EditedBy", "a", "a PatchedToID TrafficID EditedBy", "b"));
}

TEST(Patches, NoRunOfOperationsLeavesAFault)
{
    // The seed is fixed and the numbers are reduced with % instead of a library distribution,
    // whose results differ between implementations, so a failure can be repeated.
    std::mt19937 random(20240611);
    const auto anyPort = [&] { return static_cast<char>('a' + random() % TFrame::cPorts); };
    const std::string kinds[] = {"add", "add", "move", "move", "swap", "delete"};
    TFrame frame(cTwoPatches);
    int applied = 0;
    for (int step = 0; step < 20'000; ++step) {
        const std::string& kind = kinds[random() % std::size(kinds)];
        // A swap needs exactly two ports; the other kinds take one or two.
        const std::size_t count = kind == "swap" ? 2 : 1 + random() % 2;
        // The braces guarantee that the two calls run from left to right, which keeps the run
        // repeatable.
        const std::string from = std::string{anyPort(), anyPort()}.substr(0, count);
        const std::string to = std::string{anyPort(), anyPort()}.substr(0, kind == "add" || kind == "move" ? count : 0);
        if (count == 2 && from[0] == from[1])
            continue; // A list cannot select a row twice.
        const std::string operation = kind + ' ' + from + ' ' + to;
        // A separate frame made from the text keeps the old state for the comparison after the
        // edit.
        const TFrame before(frame.State());
        try {
            frame.Apply(frame.Plan(operation));
        } catch (const TEditRefused&) {
            continue;
        }
        ++applied;

        SCOPED_TRACE(operation + " on " + before.State());
        // The last section of the check is about patches, and its first part lists those with
        // faults.
        ASSERT_THAT(CheckSite(frame.Site()).back().FaultSection.front().Faults, IsEmpty());
        // For an unpatched port the ID 0 becomes the character before a, which is in neither word,
        // so it does not count as chosen.
        const auto chosen = [&](TID id) { return (from + to).find(static_cast<char>('a' + id - 1)) != from.npos; };
        for (const TOrmPort& port : frame.Site().ListPorts()) {
            ASSERT_EQ(port.TrafficID, port.ToPort ? port.ToPort->TrafficID : 0);
            const TOrmPort& old = *before.Site().FindPort(port.ID);
            // A port may change only if it was chosen or was patched to a chosen one.
            if (!chosen(old.ID) && !chosen(old.PatchedToID)) {
                ASSERT_EQ(std::tie(port.PatchedToID, port.TrafficID), std::tie(old.PatchedToID, old.TrafficID));
            }
        }
    }
    // Guards against a run that passes because nearly all operations were refused.
    EXPECT_GT(applied, 10'000);
}

TEST(Patches, AreListedOnceForEachPair)
{
    // Port d names itself and is listed with itself, and e names a port that does not exist, which
    // gives 0. The patch between f and g appears once, from the lower ID, although the text names
    // g first.
    const TFrame frame("a>b1 b>c1 c>b1 d>d1 e>z1 g>f1 f>g1");
    std::vector<std::pair<TID, TID>> pairs;
    for (const TPatchRec& row : ListPatches(frame.Site()))
        pairs.emplace_back(row.FromID, row.ToID);
    EXPECT_THAT(pairs, ElementsAre(std::pair(1, 2), std::pair(4, 4), std::pair(5, 0), std::pair(6, 7)));
}

} // namespace
} // namespace quorrel
