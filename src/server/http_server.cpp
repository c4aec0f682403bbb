#include "server/http_server.h"

#include "protocol/wire.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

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

/// By TLane. Writes take turns on one thread, so none of them ever finds the database locked by another.
struct TLanes {
    asio::thread_pool Pools[4] = {asio::thread_pool(4), asio::thread_pool(16), asio::thread_pool(8),
                                  asio::thread_pool(1)};
};

/// Room for the deepest query that is allowed, whatever the system's default.
void EnlargeThreadStacks()
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 32 << 20);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

/// One connection. Its pending operation keeps it alive.
class TSession : public std::enable_shared_from_this<TSession> {
public:
    TSession(tcp::socket socket, TRecordServer& records, TLanes& lanes)
        : FStream(std::move(socket)), FRecords(records), FLanes(lanes)
    {}

    void ReadHead()
    {
        FParser.emplace();
        FParser->body_limit(std::numeric_limits<std::uint64_t>::max()); // The head decides.
        FStream.expires_after(cHeadTime);
        http::async_read_header(FStream, FBuffer, *FParser, Then(&TSession::Admit));
    }

private:
    /// The handler that goes on with `next` when an operation has succeeded.
    std::function<void(error_code, std::size_t)> Then(void (TSession::*next)())
    {
        return [self = shared_from_this(), next](error_code error, std::size_t) {
            if (error)
                self->Fail(error);
            else
                (*self.*next)();
        };
    }

    void Fail(error_code error)
    {
        const bool isHttpError = error.category() == make_error_code(http::error::bad_method).category();
        if (error == http::error::body_limit)
            RefuseAsTooLarge();
        else if (isHttpError && error != http::error::end_of_stream && error != http::error::partial_message)
            Send(WriteRefusal({hsBadRequest, "Malformed HTTP: " + error.message()}));
    }

    void RefuseAsTooLarge() { Send(WriteRefusal({hsTooLarge, "The request is too large"})); }

    void Admit()
    {
        const auto& head = FParser->get();
        try {
            FAdmitted = FRecords.Admit(head.method_string(), head.target(), head[http::field::authorization]);
        } catch (const TRefusal& refusal) {
            return Send(WriteRefusal(refusal));
        }
        if (FParser->content_length().value_or(0) > FAdmitted.MaxBodySize)
            return RefuseAsTooLarge();
        FParser->body_limit(FAdmitted.MaxBodySize);
        FStream.expires_after(cBodyTime);

        static constexpr std::string_view cContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (beast::iequals(head[http::field::expect], "100-continue"))
            asio::async_write(FStream, asio::buffer(cContinue), Then(&TSession::ReadBody));
        else
            ReadBody();
    }

    void ReadBody()
    {
        FBuffer.reserve(cBufferSize); // Or the body would come in 512 bytes at a time.
        http::async_read(FStream, FBuffer, *FParser, Then(&TSession::Work));
    }

    void Work()
    {
        asio::post(FLanes.Pools[FAdmitted.Lane], [self = shared_from_this(), io = FStream.get_executor()]() mutable {
            const std::string body = std::move(self->FParser->get().body());
            THttpAnswer answer = self->FAdmitted.Answer(body);
            asio::post(
                io, [self = std::move(self), answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
        });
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
        FStream.expires_after(cBodyTime);
        http::async_write(FStream, FResponse, Then(&TSession::Finish));
    }

    void Finish()
    {
        std::string().swap(FResponse.body());
        if (FResponse.keep_alive())
            return ReadHead();
        error_code ignored;
        FStream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        FStream.expires_after(cLingerTime);
        Discard();
    }

    /// Closing while the peer still sends would reset the connection, and it might never see its refusal.
    void Discard()
    {
        FBuffer.clear();
        FStream.async_read_some(FBuffer.prepare(cBufferSize), Then(&TSession::Discard));
    }

    beast::tcp_stream FStream;
    TRecordServer& FRecords;
    TLanes& FLanes;
    beast::flat_buffer FBuffer{cBufferSize};
    std::optional<http::request_parser<http::string_body>> FParser;
    TAdmitted FAdmitted;
    http::response<http::string_body> FResponse;
};

class TListener {
public:
    TListener(TRecordServer& records, const tcp::endpoint& endpoint) : FRecords(records), FAcceptor(FIo, endpoint) {}

    std::string Address() const
    {
        return HostAndPort(FAcceptor.local_endpoint().address().to_string(), FAcceptor.local_endpoint().port());
    }

    void Run()
    {
        FSignals.async_wait([this](error_code, int) { FIo.stop(); });
        Accept();
        FIo.run();

        // The requests that are being worked on finish and get their answers. The others are dropped unapplied.
        FAcceptor.close();
        for (asio::thread_pool& pool : FLanes.Pools)
            pool.stop();
        for (asio::thread_pool& pool : FLanes.Pools)
            pool.join();
        FIo.restart();
        FIo.poll();
    }

private:
    void Accept()
    {
        FAcceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                // Most likely out of file descriptors, until some connection ends.
                FPause.expires_after(100ms);
                return FPause.async_wait([this](error_code) { Accept(); });
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<TSession>(std::move(socket), FRecords, FLanes)->ReadHead();
            Accept();
        });
    }

    TRecordServer& FRecords;
    asio::io_context FIo;
    asio::signal_set FSignals{FIo, SIGTERM, SIGINT};
    asio::steady_timer FPause{FIo};
    tcp::acceptor FAcceptor;
    TLanes FLanes;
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
