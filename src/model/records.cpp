/*
 * Builds the upper-cased search texts of three record classes and keeps a cable's NodeName in step
 * with its parts. The TOrmNode setters share one path: SetNamePart compares and assigns, then
 * ComposeName rebuilds the name.
 */
#include "model/records.h"

#include "model/text.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

// OSP parts "AAAA", "BBBB", "OFSO", 1 and 48 give "AAAA-BBBB OFSO 01/48"; IFC number 7 ends in
// "TF0007". Other kinds keep their name.
void ComposeName(TOrmNode& node)
{
    if (node.Node == enOSP)
        node.NodeName = fmt::format("{}-{} {} {}/{}", node.StacA, node.StacB, node.NodeType, PadNumber(node.NodeNo, 2),
                                    node.NumPorts);
    else if (node.Node == enIFC)
        node.NodeName = fmt::format("{}-{} TF{}", node.StacA, node.StacB, PadNumber(node.NodeNo, 4));
}

template <class T>
void SetNamePart(TOrmNode& node, T& field, const T& value)
{
    // An equal value must not recompose: a stored name that differs from the composed form would
    // be lost.
    if (field == value)
        return;
    field = value;
    ComposeName(node);
}

} // namespace

std::string TOrmUsers::FullString() const
{
    return UpperCase(fmt::format("{}{}{}{}{}{}", ID, UName, UFullName, Notes, LatestRevision, LoginCount));
}

std::string TOrmSite::FullString() const
{
    return UpperCase(fmt::format("{}{}{}", ID, SiteSTAC, SiteName));
}

std::string TOrmTraffic::FullString() const
{
    return UpperCase(fmt::format("{}{}{}{}", ID, TrafficName, CircuitName, Notes));
}

void TOrmNode::SetNodeType(const std::string& value)
{
    SetNamePart(*this, NodeType, value);
}

void TOrmNode::SetNodeNo(std::int64_t value)
{
    SetNamePart(*this, NodeNo, value);
}

void TOrmNode::SetNumPorts(std::int64_t value)
{
    SetNamePart(*this, NumPorts, value);
}

void TOrmNode::SetStacA(const std::string& value)
{
    SetNamePart(*this, StacA, value);
}

void TOrmNode::SetStacB(const std::string& value)
{
    SetNamePart(*this, StacB, value);
}

} // namespace quorrel
