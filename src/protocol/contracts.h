// How each service method goes over the wire. The server's dispatch and the client's proxies both derive from here.
#pragma once

#include "protocol/services.h"

#include <tuple>

namespace quorrel {

enum TAccess { acRead, acWrite };

// The direction is seen from the service method. It settles which of the two messages carries the
// argument, through the predicates of TArgument.
enum TDirection {
    adIn,
    adInOut,
    adReceives, ///< In-out, but a request may leave it out.
    adOut,
};

// For example, InOut("Site") is required in the request and comes back in the answer.
// Receives("Site") comes back too, but a request without it is valid. Out("Data") is in the answer
// alone.
struct TArgument {
    std::string_view Name;
    TDirection Direction = adIn;

    bool InRequest() const { return Direction != adOut; }
    bool InAnswer() const { return Direction != adIn; }
    bool Required() const { return Direction == adIn || Direction == adInOut; }
};

// Left undefined, so that anything the specialization below does not match fails to compile.
template <class TMemberFunction>
struct TSignature;

// Takes a service method's type apart. TValues drops const and references, so the tuple owns one
// value for each parameter: a `const std::string&` becomes a std::string. A const method does not
// match this pattern.
template <class IOwner, class TReturned, class... TParameters>
struct TSignature<TReturned (IOwner::*)(TParameters...)> {
    using IService = IOwner;
    using TResult = TReturned;
    using TValues = std::tuple<std::remove_cvref_t<TParameters>...>;
};

// The method is part of the type, so each contract has a type of its own and the list below has to
// be a tuple, not an array.
template <auto Method>
struct TContract {
    using TTypes = TSignature<decltype(Method)>;

    std::string_view Name;
    TAccess Access;
    std::array<TArgument, std::tuple_size_v<typename TTypes::TValues>> Arguments;

    /// Pairs each argument with its value.
    void ForEachArgument(auto visit, auto&... values) const
    {
        // The comma fold runs from left to right, which keeps the iterator in step with the
        // values. The caller must pass exactly as many values as there are Arguments, in parameter
        // order; one more would read past the end.
        auto argument = Arguments.begin();
        (visit(*argument++, values), ...);
    }
};

template <auto Method, std::same_as<TArgument>... TArguments>
constexpr TContract<Method> Contract(std::string_view name, TAccess access, TArguments... arguments)
{
    // Without this check, a forgotten argument would compile as one with an empty name. Only the
    // count is checked: order and direction must be matched to the method's parameters by hand.
    static_assert(sizeof...(arguments) == std::tuple_size_v<decltype(TContract<Method>::Arguments)>);
    return {name, access, {arguments...}};
}

// clang-format off
constexpr TArgument In(std::string_view name) { return {name, adIn}; }
constexpr TArgument InOut(std::string_view name) { return {name, adInOut}; }
constexpr TArgument Receives(std::string_view name) { return {name, adReceives}; }
constexpr TArgument Out(std::string_view name) { return {name, adOut}; }

// Names stand in the order of the C++ parameters. Their spelling is part of the wire form and
// varies, as with "SiteId" and "SiteID", so a change here changes the protocol for both ends.
inline constexpr std::tuple cContracts{
    Contract<&ISiteService::Add>("SiteService.Add", acWrite, InOut("Site")),
    Contract<&ISiteService::Get>("SiteService.Get", acRead, In("SiteId"), Receives("Site")),
    Contract<&ISiteService::List>("SiteService.List", acRead, In("HasNodes"), Receives("Sites")),
    Contract<&ISiteService::ListStacs>("SiteService.ListStacs", acRead, Out("Data")),
    Contract<&ISiteService::ListSelect>("SiteService.ListSelect", acRead, In("HasNodes"), Out("Sites")),
    Contract<&ISiteService::ListObj>("SiteService.ListObj", acRead, In("HasNodes"), Out("Sites")),
    Contract<&ISiteService::Update>("SiteService.Update", acWrite, In("Site")),
    Contract<&ISiteService::Delete>("SiteService.Delete", acWrite, In("SiteId")),

    Contract<&INodeService::Add>("NodeService.Add", acWrite, InOut("Node")),
    Contract<&INodeService::Get>("NodeService.Get", acRead, In("NodeId"), Receives("Node")),
    Contract<&INodeService::List>("NodeService.List", acRead, In("FetchNodes"), In("SiteID"), Receives("Nodes")),
    Contract<&INodeService::ListNodeTypes>("NodeService.ListNodeTypes", acRead, Out("Data")),
    Contract<&INodeService::Update>("NodeService.Update", acWrite, In("Node")),
    Contract<&INodeService::Delete>("NodeService.Delete", acWrite, In("NodeId")),
    Contract<&INodeService::Test>("NodeService.Test", acRead, In("Input")),

    Contract<&ITrafficService::Add>("TrafficService.Add", acWrite, InOut("Traffic")),
    Contract<&ITrafficService::Get>("TrafficService.Get", acRead, In("TrafficId"), Receives("Traffic")),
    Contract<&ITrafficService::List>("TrafficService.List", acRead, In("SiteID"), Receives("Traffic")),
    Contract<&ITrafficService::Update>("TrafficService.Update", acWrite, In("Traffic")),
    Contract<&ITrafficService::Delete>("TrafficService.Delete", acWrite, In("TrafficId")),
    Contract<&ITrafficService::Test>("TrafficService.Test", acRead, In("Input")),
};
// clang-format on

} // namespace quorrel
