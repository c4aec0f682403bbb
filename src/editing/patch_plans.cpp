/*
 * Works out patch changes as one batch, reading the loaded ports and leaving them as they are. A
 * TPatchWriter first records the links that the plan relies on, then queues the writes. An add
 * links each pair both ways and frees the partners left behind. Moves and swaps share PlanMoves,
 * where each move has to look at the other, since its far end or its target may be moving too.
 */
#include "editing/patch_plans.h"

#include "editing/edit_refused.h"
#include "editing/port_edits.h"

#include <optional>

namespace quorrel {
namespace {

struct TPair {
    const TOrmPort* From;
    const TOrmPort* To;
};
using TPairs = std::vector<TPair>;

TPairs PairsOf(const TPatchChoice& choice)
{
    TPairs pairs{{choice.FromA, choice.ToA}};
    if (choice.FromB)
        pairs.push_back({choice.FromB, choice.ToB});
    return pairs;
}

// Compares addresses, not IDs. A null `port` finds nothing, because the plans let no null into the
// pairs, so callers can pass a missing partner straight in.
const TPair* Find(const TPairs& pairs, const TOrmPort* TPair::*end, const TOrmPort* port)
{
    const auto found = std::ranges::find(pairs, port, end);
    return found == pairs.end() ? nullptr : &*found;
}

void Require(bool condition, const char* refusal)
{
    if (!condition)
        throw TEditRefused(refusal);
}

/// The site never finds a port whose node is missing, so a patch to it would lead nowhere.
void CheckTarget(const TOrmPort& target)
{
    Require(target.Node != nullptr, "The target port belongs to no cable or system");
}

class TPatchWriter {
public:
    TPatchWriter(const TPairs& pairs, std::optional<std::string> editor) : FEditor(std::move(editor))
    {
        for (const auto& [from, to] : pairs) {
            ExpectSamePatch(Batch, *from);
            ExpectSamePatch(Batch, *to);
        }
    }

    void Patch(const TOrmPort& port, TID partnerID, TID trafficID)
    {
        Write(port, {.PatchedToID = partnerID, .TrafficID = trafficID}, "PatchedToID,TrafficID");
    }
    void Unpatch(const TOrmPort& port) { Patch(port, 0, 0); }
    void Repoint(const TOrmPort& port, TID partnerID) { Write(port, {.PatchedToID = partnerID}, "PatchedToID"); }

    /// Unpatches the partner that `port` leaves behind, unless the pairs give that partner a place of its own.
    void ReleasePartner(const TOrmPort& port, const TPairs& pairs)
    {
        const TOrmPort* partner = port.SoundPartner();
        if (partner && !Find(pairs, &TPair::From, partner) && !Find(pairs, &TPair::To, partner))
            Unpatch(*partner);
    }

    TBatch Batch;

private:
    void Write(const TOrmPort& port, TOrmPort values, const std::string& columns)
    {
        values.ID = port.ID;
        values.EditedBy = FEditor.value_or("");
        // The column list decides what is stored, so without an editor the empty EditedBy above is
        // not written.
        Batch.Update(values, FEditor ? columns + ",EditedBy" : columns);
    }

    std::optional<std::string> FEditor;
};

/// The ID that the target names once all the moves are made: the far end may be moving too.
TID FarEndAfter(const TPair& move, const TPairs& moves)
{
    // With 1 and 2 patched together and moved to 5 and 6, port 5 has to name 6, not 2.
    const TPair* farMove = Find(moves, &TPair::From, move.From->SoundPartner());
    return farMove ? farMove->To->ID : move.From->PatchedToID;
}

void CheckMove(const TPair& move, const TPairs& moves)
{
    CheckTarget(*move.To);
    Require(move.From != move.To, "A patch cannot be moved to the port that it is already on");
    Require(FarEndAfter(move, moves) != move.To->ID, "A patch cannot be moved to its own far end");
    if (Find(moves, &TPair::From, move.To))
        return; // The target's own patch moves out of the way.
    // Here the target stays while its partner moves, so it would have to follow that partner and
    // take the new patch at once.
    Require(!Find(moves, &TPair::From, move.To->SoundPartner()),
            "A patch cannot be moved to the far end of the other patch");
    // A swap with an unpatched port has returned above. What is left would carry no patch and
    // still cost the target its own.
    Require(move.From->IsPatched() || !move.To->IsPatched(),
            "The port has no patch to move, and the target would lose its own");
}

TBatch PlanMoves(const TPairs& moves, std::optional<std::string> editor)
{
    TPatchWriter writer(moves, std::move(editor));
    for (const TPair& move : moves)
        writer.Batch.Expect(*move.From, "TrafficID"); // The target gets a copy of it.
    for (const TPair& move : moves) {
        CheckMove(move, moves);
        // A far end that stays has to name the new port; one that moves is written by its own
        // move.
        const TOrmPort* farEnd = move.From->SoundPartner();
        if (farEnd && !Find(moves, &TPair::From, farEnd))
            writer.Repoint(*farEnd, move.To->ID);
        // A port that also receives a patch is filled by the other move, so it must not be
        // cleared.
        if (!Find(moves, &TPair::To, move.From))
            writer.Unpatch(*move.From);
        writer.Patch(*move.To, FarEndAfter(move, moves), move.From->TrafficID);
        // When the target moves as well, its partner stays with that patch and must not be freed.
        if (!Find(moves, &TPair::From, move.To))
            writer.ReleasePartner(*move.To, moves);
    }
    return std::move(writer.Batch);
}

} // namespace

TBatch PlanPatchAdd(const TPatchChoice& choice, TID trafficID, const std::string& userName)
{
    Require(trafficID != 0, "Traffic error - Please review patch data");
    Require(choice.FromA && choice.ToA, "Patch A error - Please review patch data");
    Require(!choice.FromB || choice.ToB, cPatchBError);

    const TPairs patches = PairsOf(choice);
    std::set<const TOrmPort*> ends;
    for (const auto& [from, to] : patches) {
        CheckTarget(*to);
        Require(from != to, "A port cannot be patched to itself");
        ends.insert({from, to});
    }
    // Two separate patches have 4 different ends; a shared port leaves fewer in the set.
    Require(ends.size() == 2 * patches.size(), "A port cannot be in both patches");

    TPatchWriter writer(patches, userName);
    writer.Batch.ExpectExists<TOrmTraffic>(trafficID);
    for (const auto& [from, to] : patches)
        writer.Patch(*from, to->ID, trafficID);
    for (const auto& [from, to] : patches)
        writer.Patch(*to, from->ID, trafficID);
    // If port 1 leaves 2 for 3, port 2 is unpatched here, unless the other new patch uses it.
    for (const auto& [from, to] : patches) {
        writer.ReleasePartner(*from, patches);
        writer.ReleasePartner(*to, patches);
    }
    return std::move(writer.Batch);
}

TBatch PlanPatchMove(const TPatchChoice& choice)
{
    Require(choice.FromA && choice.ToA, "First patch does not have a target port");
    Require(!choice.FromB || choice.ToB, "Second patch does not have a target port");
    Require(!choice.FromB || choice.ToA != choice.ToB, "Both patches cannot be moved to the same port");
    return PlanMoves(PairsOf(choice), std::nullopt);
}

TBatch PlanPatchSwap(const TOrmPort& port1, const TOrmPort& port2, const std::string& userName)
{
    Require(port1.ToPort != &port2 && port2.ToPort != &port1,
            "The two ports are patched to each other - There is nothing to swap");
    // Each port is source and target, so neither is cleared: with 1 on 8 and 2 on 9, port 8 is
    // repointed to 2 and 9 to 1.
    return PlanMoves({{&port1, &port2}, {&port2, &port1}}, userName);
}

} // namespace quorrel
