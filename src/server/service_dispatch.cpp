/*
 * Maps a method's name on the wire to a function that reads JSON arguments, calls the C++ method
 * and writes its answer. The contracts drive all of it: they give each method's name, access and
 * arguments, and templates make one Call function from each. A new method therefore needs a
 * contract, not code here.
 */
#include "server/service_dispatch.h"

#include "protocol/service_json.h"
#include "server/services.h"

namespace quorrel {
namespace {

// Built afresh for each call, around that call's store.
struct TServices {
    TSiteService Site;
    TNodeService Node;
    TTrafficService Traffic;

    explicit TServices(IRecordStore& orm) : Site(orm), Node(orm), Traffic(orm) {}

    template <class IService>
    IService& Get()
    {
        // Picks the service by the type of its interface, so an interface that is not listed fails
        // to compile.
        return std::get<IService&>(std::tuple<ISiteService&, INodeService&, ITrafficService&>(Site, Node, Traffic));
    }
};

void ReadArguments(const TJson& request, const auto& contract, auto&... values)
{
    std::vector<std::string_view> names;
    const auto read = [&](const TArgument& argument, auto& value) {
        names.push_back(argument.Name);
        // An optional argument that is absent keeps its initial value, such as 0 or an empty list.
        if (argument.Required() || (argument.InRequest() && request.Find(argument.Name)))
            ReadJson(request[argument.Name], value);
    };
    contract.ForEachArgument(read, values...);
    // The names are complete only after the loop, so unknown ones are refused here.
    request.AllowOnly(names);
}

std::string WriteAnswer(const auto& result, const auto& contract, const auto&... values)
{
    // The answer starts with Result, followed by the arguments that the contract sends back.
    TJsonWriter json(cMaxResultSize);
    const auto write = [&json](const TArgument& argument, const auto& value) {
        if (argument.InAnswer())
            WriteJson(json.Key(argument.Name), value);
    };
    WriteJson(json.BeginObject().Key("Result"), result);
    contract.ForEachArgument(write, values...);
    return json.EndObject().Take();
}

template <auto Method>
std::string Call(IRecordStore& orm, const TJson& request)
{
    using TTypes = typename TContract<Method>::TTypes;
    const auto& contract = std::get<TContract<Method>>(cContracts);
    TServices services(orm);
    auto& service = services.Get<typename TTypes::IService>();
    const auto call = [&](auto&&... values) {
        // The method fills its output arguments in these same values, so the answer can be written
        // only after the call.
        ReadArguments(request, contract, values...);
        const auto result = (service.*Method)(values...);
        return WriteAnswer(result, contract, values...);
    };
    return std::apply(call, typename TTypes::TValues());
}

template <auto... Methods>
constexpr auto ListMethods(const std::tuple<TContract<Methods>...>& contracts)
{
    return std::array{TServiceMethod{std::get<TContract<Methods>>(contracts).Name,
                                     std::get<TContract<Methods>>(contracts).Access, Call<Methods>}...};
}

constexpr auto cMethods = ListMethods(cContracts);

} // namespace

const TServiceMethod* FindServiceMethod(std::string_view name)
{
    // The name must match exactly, including its case.
    const auto found = std::ranges::find(cMethods, name, &TServiceMethod::Name);
    return found == cMethods.end() ? nullptr : &*found;
}

} // namespace quorrel
