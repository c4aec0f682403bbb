// The three services as a client sees them: each method is one request, shaped by its contract.
#pragma once

#include "client/channel.h"
#include "protocol/service_json.h"

namespace quorrel {

// Carries out service calls as JSON requests, each shaped by a contract that is found at compile
// time through the method's member pointer. A proxy method only passes its arguments to Call,
// which writes those meant for the request, sends them through the channel, and reads back those
// meant for the answer and then the result. Arguments go by reference all the way, so the answer
// lands in the caller's own variables. The channel is held by reference too, and must outlive the
// proxy.
class TServiceProxy {
public:
    explicit TServiceProxy(TChannel& channel) : FChannel(channel) {}

protected:
    template <auto Method>
    auto Call(auto&... values) -> typename TContract<Method>::TTypes::TResult
    {
        using TResult = typename TContract<Method>::TTypes::TResult;
        // The lookup is by type, so a method that has no contract, or has two, does not compile.
        const auto& contract = std::get<TContract<Method>>(cContracts);
        try {
            const THttpRequest request{"POST", std::string(contract.Name), WriteArguments(contract, values...)};
            return FChannel.Ask(contract.Access, request, [&](const std::string& body) {
                return ReadAnswer<TResult>(body, contract, values...);
            });
        } catch (const TRefusal& refusal) {
            // A refused read goes on to the caller as a TRefusal. Only a refused write is turned
            // into a result below.
            if (contract.Access == acRead)
                throw;
            // A bool needs its own branch: a status in braces would be a narrowing conversion and
            // not compile, and as a non-zero number it would mean success. An int result becomes
            // the status itself, such as 404.
            if constexpr (std::is_same_v<TResult, bool>)
                return false;
            else
                return TResult{refusal.Status()};
        }
    }

private:
    // Values are matched to the contract's arguments by position, so a proxy method must pass them
    // in the order of the interface. An argument that belongs only to the answer is left out of
    // the request.
    static std::string WriteArguments(const auto& contract, const auto&... values)
    {
        TJsonWriter json;
        const auto write = [&json](const TArgument& argument, const auto& value) {
            if (argument.InRequest())
                WriteJson(json.Key(argument.Name), value);
        };
        json.BeginObject();
        contract.ForEachArgument(write, values...);
        return json.EndObject().Take();
    }

    template <class TResult>
    static TResult ReadAnswer(const std::string& body, const auto& contract, auto&... values)
    {
        const TJsonDocument answer(body);
        const auto read = [&answer]<class T>(const TArgument& argument, T& value) {
            // Decided at compile time, because ReadJson could not even be instantiated to write to
            // a const argument. Update, for one, takes its record as const, so an answer can never
            // change it.
            if constexpr (!std::is_const_v<T>) {
                if (argument.InAnswer())
                    ReadJson(answer.Root()[argument.Name], value);
            }
        };
        // The arguments are filled before the result is read. If the answer turns out malformed
        // halfway, those already read keep their new values, so a caller should not use them after
        // an exception.
        contract.ForEachArgument(read, values...);
        TResult result{};
        ReadJson(answer.Root()["Result"], result);
        return result;
    }

    TChannel& FChannel;
};

// The contract is looked up by the interface's member pointer, so &ISiteService::Add and
// &INodeService::Add lead to different contracts. A second overload of a name in the interface
// would make &I::Add ambiguous here.
class TSiteProxy final : public ISiteService, TServiceProxy {
    using I = ISiteService;

public:
    using TServiceProxy::TServiceProxy;

    bool Add(TSite& site) override { return Call<&I::Add>(site); }
    bool Get(TID siteId, TSite& site) override { return Call<&I::Get>(siteId, site); }
    bool List(bool hasNodes, TSiteArray& sites) override { return Call<&I::List>(hasNodes, sites); }
    bool ListStacs(TTextArray& data) override { return Call<&I::ListStacs>(data); }
    bool ListSelect(bool hasNodes, TSiteSelectArray& sites) override { return Call<&I::ListSelect>(hasNodes, sites); }
    bool ListObj(bool hasNodes, TOrmSiteObjArray& sites) override { return Call<&I::ListObj>(hasNodes, sites); }
    bool Update(const TSite& site) override { return Call<&I::Update>(site); }
    bool Delete(TID siteId) override { return Call<&I::Delete>(siteId); }
};

// Where the contract marks a method as a write, a refusal shows in an int result as its status,
// but in the bool of Delete as a plain false.
class TNodeProxy final : public INodeService, TServiceProxy {
    using I = INodeService;

public:
    using TServiceProxy::TServiceProxy;

    int Add(TNode& node) override { return Call<&I::Add>(node); }
    int Get(TID nodeId, TNode& node) override { return Call<&I::Get>(nodeId, node); }
    int List(TFetchNodes fetch, TID siteID, TNodeArray& nodes) override { return Call<&I::List>(fetch, siteID, nodes); }
    bool ListNodeTypes(TTextArray& data) override { return Call<&I::ListNodeTypes>(data); }
    int Update(const TNode& node) override { return Call<&I::Update>(node); }
    bool Delete(TID nodeId) override { return Call<&I::Delete>(nodeId); }
    TCustomAnswer Test(TID input) override { return Call<&I::Test>(input); }
};

// Delete returns an int here, unlike in the other two proxies. A refusal's status is not zero, so
// the result must not be tested as if it were a bool.
class TTrafficProxy final : public ITrafficService, TServiceProxy {
    using I = ITrafficService;

public:
    using TServiceProxy::TServiceProxy;

    int Add(TTraffic& traffic) override { return Call<&I::Add>(traffic); }
    int Get(TID trafficId, TTraffic& traffic) override { return Call<&I::Get>(trafficId, traffic); }
    int List(TID siteID, TTrafficArray& traffic) override { return Call<&I::List>(siteID, traffic); }
    int Update(const TTraffic& traffic) override { return Call<&I::Update>(traffic); }
    int Delete(TID trafficId) override { return Call<&I::Delete>(trafficId); }
    TCustomAnswer Test(TID input) override { return Call<&I::Test>(input); }
};

} // namespace quorrel
