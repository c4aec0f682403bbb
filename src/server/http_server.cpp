#include "server/http_server.h"

#include "protocol/wire.h"
#include "server/ledger.h"
#include "server/work_queue.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include <poll.h>
#include <pthread.h>

namespace quorrel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr auto cHeadTime = 60s;
constexpr auto cBodyTime = 300s; ///< Each way.
constexpr auto cLingerTime = 5s;
constexpr std::size_t cBufferSize = 64 << 10;
/// Of a head, and of whatever comes between two pieces of a chunked body or after the last.
constexpr std::size_t cMaxFraming = 8 << 10;
/// Enough for chunks of one byte, but not for an extension on each.
constexpr std::size_t cFramingPerBodyByte = 8;
constexpr std::size_t cMaxConnections = 2000;
constexpr std::size_t cMaxHeldBytes = 384 << 20;

/// What the connections have in common. It has to outlast them.
struct TCommons {
    TRecordServer& Records;
    /// Those that wait for their peer. The lanes limit the others.
    TLedger Connections{cMaxConnections};
    /// The bodies and answers that no thread is working on.
    TLedger Bytes{cMaxHeldBytes};
    bool Stopping = false;
};

/// By TLane. Writes take turns on one thread, so none of them ever finds the database locked by another.
using TLanes = std::array<TWorkQueue, 4>;

/// Room for the deepest query that is allowed, whatever the system's default.
void EnlargeThreadStacks()
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 32 << 20);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

/// One connection. Its pending operation keeps it alive, or else its lane.
class TSession final : public IJob, public std::enable_shared_from_this<TSession> {
public:
    TSession(tcp::socket socket, TCommons& commons, TLanes& lanes)
        : FStream(std::move(socket)), FCommons(commons), FLanes(lanes)
    {}

    void ReadHead()
    {
        FParser.emplace();
        FParser->body_limit(std::numeric_limits<std::uint64_t>::max()); // The head decides.
        FFramingLeft = cMaxFraming;
        WaitForPeer(cHeadTime);
        Parse();
    }

private:
    /// The handler that goes on with `next` when an operation has succeeded. Otherwise the connection ends.
    std::function<void(error_code, std::size_t)> Then(void (TSession::*next)())
    {
        return [self = shared_from_this(), next](error_code error, std::size_t) {
            if (!error && self->FStream.socket().is_open())
                (*self.*next)();
        };
    }

    void WaitForPeer(std::chrono::seconds time)
    {
        FStream.expires_after(time);
        FConnection.Release();
        FConnection.Hold(1);
    }

    /// The small ones are not counted, so they are never evicted. The number of connections limits them.
    void HoldBytes(std::size_t size) { FBytes.Hold(size > cBufferSize ? size : 0); }

    void Evict()
    {
        const auto self = shared_from_this();
        if (FLanes[FAdmitted.Lane].Remove(*this))
            return TurnAway();
        FStream.close();
        FConnection.Release();
        FBytes.Release();
    }

    void Receive(void (TSession::*next)())
    {
        if (FCommons.Stopping)
            return;
        FStream.async_read_some(FBuffer.prepare(beast::read_size(FBuffer, cBufferSize)),
                                [this, then = Then(next)](error_code error, std::size_t size) {
                                    FBuffer.commit(size);
                                    then(error, size);
                                });
    }

    /// Reads on to the end of the head or, when that has been read, of the body.
    void Parse()
    {
        const bool inHead = !FParser->is_header_done();
        error_code error;
        while (!error && !(inHead ? FParser->is_header_done() : FParser->is_done()))
            error = FBuffer.size() > 0 ? ParsePiece() : http::error::need_more;
        HoldBytes(FParser->get().body().size());

        if (error == http::error::need_more)
            Receive(&TSession::Parse);
        else if (error == http::error::body_limit)
            RefuseAsTooLarge();
        else if (error)
            Send(WriteRefusal({hsBadRequest, "Malformed HTTP: " + error.message()}));
        else if (inHead)
            Admit();
        else
            Enqueue();
    }

    /// Counts the bytes that are not body. The parser's own limit forgets the lines that it has already taken.
    error_code ParsePiece()
    {
        const std::string& body = FParser->get().body();
        const std::size_t before = body.size();
        error_code error;
        const std::size_t taken = FParser->put(FBuffer.data(), error);
        FBuffer.consume(taken);

        const std::size_t content = body.size() - before;
        const std::size_t framing = taken - content;
        if (framing + (error == http::error::need_more ? FBuffer.size() : 0) > FFramingLeft)
            return http::error::header_limit;
        FFramingLeft = std::min(FFramingLeft - framing + content * cFramingPerBodyByte, cMaxFraming);
        return error;
    }

    void RefuseAsTooLarge() { Send(WriteRefusal({hsTooLarge, "The request is too large"})); }

    void Admit()
    {
        const auto& head = FParser->get();
        try {
            FAdmitted = FCommons.Records.Admit(head.method_string(), head.target(), head[http::field::authorization]);
        } catch (const TRefusal& refusal) {
            return Send(WriteRefusal(refusal));
        }
        if (FParser->content_length().value_or(0) > FAdmitted.MaxBodySize)
            return RefuseAsTooLarge();
        FParser->body_limit(FAdmitted.MaxBodySize);
        FFramingLeft = cMaxFraming;
        WaitForPeer(cBodyTime);

        static constexpr std::string_view cContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (beast::iequals(head[http::field::expect], "100-continue"))
            asio::async_write(FStream, asio::buffer(cContinue), Then(&TSession::ReadBody));
        else
            ReadBody();
    }

    void ReadBody()
    {
        FBuffer.reserve(cBufferSize); // Or the body would come in 512 bytes at a time.
        Parse();
    }

    void Enqueue()
    {
        FConnection.Release();
        FLanes[FAdmitted.Lane].Add(shared_from_this());
    }

    bool PeerHasLeft() override
    {
        pollfd state{FStream.socket().native_handle(), POLLRDHUP, 0};
        return poll(&state, 1, 0) > 0;
    }

    void TurnAway() override { Send(WriteRefusal({hsBusy, "The server is too busy; try again later"})); }

    void BeforeWork() override { FBytes.Release(); }

    void Work() noexcept override
    try {
        const std::string body = std::move(FParser->get().body());
        FAnswer = FAdmitted.Answer(body);
    } catch (const std::exception&) {
        FAnswer.reset(); // There was not even the memory for a refusal.
    }

    void AfterWork() override
    {
        if (FAnswer)
            Send(*std::exchange(FAnswer, std::nullopt));
    }

    void Send(THttpAnswer answer)
    {
        FResponse = {};
        FResponse.result(answer.Status);
        FResponse.set(http::field::content_type, "application/json");
        if (answer.Status == hsUnauthorized)
            FResponse.set(http::field::www_authenticate, "Bearer");
        FResponse.keep_alive(FParser->is_done() && FParser->keep_alive());
        if (FParser->get().method() != http::verb::head)
            FResponse.body() = std::move(answer.Body);
        FResponse.prepare_payload();
        FParser.reset();
        FBytes.Release();
        HoldBytes(FResponse.body().size());
        WaitForPeer(cBodyTime);
        http::async_write(FStream, FResponse, Then(&TSession::Finish));
    }

    void Finish()
    {
        std::string().swap(FResponse.body());
        FBytes.Release();
        if (FResponse.keep_alive())
            return ReadHead();
        error_code ignored;
        FStream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        FStream.expires_after(cLingerTime);
        FBuffer.reserve(cBufferSize);
        Discard();
    }

    /// Closing while the peer still sends would reset the connection, and it might never see its refusal.
    void Discard()
    {
        FBuffer.clear();
        Receive(&TSession::Discard);
    }

    beast::tcp_stream FStream;
    TCommons& FCommons;
    TLanes& FLanes;
    TLedger::TShare FConnection{FCommons.Connections, [this] { Evict(); }};
    TLedger::TShare FBytes{FCommons.Bytes, [this] { Evict(); }};
    beast::flat_buffer FBuffer{cBufferSize};
    std::optional<http::request_parser<http::string_body>> FParser;
    std::size_t FFramingLeft = 0;
    TAdmitted FAdmitted;
    std::optional<THttpAnswer> FAnswer;
    http::response<http::string_body> FResponse;
};

class TListener {
public:
    TListener(TRecordServer& records, const tcp::endpoint& endpoint) : FCommons{records}, FAcceptor(FIo, endpoint) {}

    std::string Address() const
    {
        return HostAndPort(FAcceptor.local_endpoint().address().to_string(), FAcceptor.local_endpoint().port());
    }

    void Run()
    {
        FSignals.async_wait([this](error_code, int) { FIo.stop(); });
        Accept();
        for (bool accepting = true; !FIo.stopped();) {
            // A failure may have cost the pending accept. If there is no memory for another, the rest has to go on
            // meanwhile, since that is what frees some.
            if (accepting && Affords([this] { FIo.run(); }))
                break;
            Affords([this] { FIo.run_for(1ms); });
            accepting = Affords([this] {
                FAcceptor.cancel();
                Accept();
            });
        }

        // The requests that are being worked on finish and get their answers. The others are dropped unapplied.
        FCommons.Stopping = true;
        FAcceptor.close();
        for (TWorkQueue& lane : FLanes)
            lane.Stop();
        for (TWorkQueue& lane : FLanes)
            lane.Join();
        FIo.restart();
        Affords([this] { FIo.poll(); });
    }

private:
    /// False when memory ran out. A handler that this happens to takes its own connection with it, and no other.
    static bool Affords(const auto& run)
    try {
        run();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }

    void Accept()
    {
        FAcceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || FCommons.Stopping)
                return;
            if (error) {
                // Most likely out of file descriptors, until some connection ends.
                FPause.expires_after(100ms);
                return FPause.async_wait([this](error_code cancelled) {
                    if (!cancelled)
                        Accept();
                });
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<TSession>(std::move(socket), FCommons, FLanes)->ReadHead();
            Accept();
        });
    }

    TCommons FCommons;
    asio::io_context FIo;
    asio::signal_set FSignals{FIo, SIGTERM, SIGINT};
    asio::steady_timer FPause{FIo};
    tcp::acceptor FAcceptor;
    TLanes FLanes{{{FIo, 4}, {FIo, 16}, {FIo, 8}, {FIo, 1}}};
};

} // namespace

void ServeHttp(TRecordServer& records, const std::string& address, std::uint16_t port,
               const std::function<void(const std::string&)>& onListening)
{
    EnlargeThreadStacks();
    std::optional<TListener> listener;
    try {
        asio::io_context io;
        listener.emplace(records, *tcp::resolver(io).resolve(address, std::to_string(port), tcp::resolver::passive));
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}: {}", HostAndPort(address, port), error.code().message()));
    }
    onListening(listener->Address());
    listener->Run();
}

} // namespace quorrel
