#include "server/http/HttpServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/Dispatcher.h"
#include "server/http/Intake.h"
#include "server/http/ResetPage.h"

namespace kestrune::Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using Outcome = boost::system::error_code;

constexpr std::size_t ReadBytes = 16 << 10;
constexpr auto TickInterval = std::chrono::seconds(1);  ///< of the intake
/// After the process has run out of descriptors, for a connection to close.
constexpr auto PauseWhenOut = std::chrono::milliseconds(10);

/// Reading a request and writing its answer cost a login more than twice the processor time that the database does, so
/// they are spread over threads of their own, while the database keeps one. A quarter of the cores is enough for that;
/// on a busy machine, more threads only meant more of them to wake for each batch of answers, and fewer requests
/// served.
int NetworkThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 2U, 8U)); }

http::status StatusOf(const Answer& answer) {
    if (!answer.error) return http::status::ok;
    switch (answer.error->code) {
        case ErrorCode::ServiceUnavailable: return http::status::service_unavailable;
        case ErrorCode::UnknownCall: return http::status::not_found;
        case ErrorCode::TooLarge: return http::status::payload_too_large;
        default: return http::status::bad_request;
    }
}

/// One client's connection: read a request, answer it, and again. It lives as long as something is pending on it.
/// Its socket's executor is a strand of its own, so that its handlers never run at once on two network threads.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Dispatcher& dispatcher, std::chrono::seconds patience)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), dispatcher_(dispatcher), patience_(patience) {}

    tcp::socket::executor_type Executor() { return socket_.get_executor(); }

    void Start(asio::ssl::context* tls, Intake& intake) {
        Outcome ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        address_ = socket_.remote_endpoint(ignored).address().to_string();
        place_ = intake.Enter(address_, Closer());
        if (!tls) return AwaitRequest();
        RestartDeadline();
        secured_.emplace(socket_, *tls);
        secured_->async_handshake(asio::ssl::stream_base::server, Then(&Session::AwaitRequest));
    }

private:
    /// A completion handler that goes on with `next`, or lets the session end on an error.
    std::function<void(Outcome)> Then(void (Session::*next)()) {
        return [self = shared_from_this(), next](Outcome outcome) {
            if (!outcome) (*self.*next)();
        };
    }

    /// For the intake, which may call it on any thread.
    Intake::Close Closer() {
        return [weak = weak_from_this(), executor = socket_.get_executor()] {
            asio::post(executor, [weak] {
                if (const auto self = weak.lock()) self->HangUp();
            });
        };
    }

    /// Ends whatever is pending, after which the session goes, and its place in the intake with it.
    void HangUp() {
        hungUp_ = true;
        Outcome ignored;
        socket_.close(ignored);
    }

    /// While a request waits for slow work, a client that closes its end is hung up on, which drops the work if its
    /// turn has not come. Nothing is read meanwhile: what comes is the next request, which is read after the answer.
    void WatchForHangUp() {
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](Outcome outcome) {
            if (outcome || !self->watching_) return;
            char next = 0;
            const ssize_t peeked = recv(self->socket_.native_handle(), &next, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return self->WatchForHangUp();
            if (peeked <= 0) self->HangUp();  // closed or reset
        });
    }

    void RestartDeadline() {
        deadline_.expires_after(patience_);
        deadline_.async_wait([weak = weak_from_this()](Outcome outcome) {
            if (const auto self = weak.lock(); self && !outcome) self->HangUp();
        });
    }

    void AwaitRequest() {
        RestartDeadline();
        place_.Begin();
        parser_.emplace();
        parser_->body_limit(MaxBodyBytes);
        hasRoom_ = false;
        Parse();
    }

    /// Whether the intake has room for all of the body. A body of unknown length may grow to the limit.
    bool HasRoomForBody() {
        return hasRoom_ || (hasRoom_ = place_.Reserve(parser_->content_length().value_or(MaxBodyBytes)));
    }

    void Read() {
        auto onRead = [self = shared_from_this()](Outcome outcome, std::size_t count) {
            self->input_.commit(count);
            self->place_.Progress(count);
            if (!outcome) self->Parse();
        };
        const auto space = input_.prepare(ReadBytes);
        secured_ ? secured_->async_read_some(space, onRead) : socket_.async_read_some(space, onRead);
    }

    void Parse() {
        Outcome outcome;
        while (!outcome && !parser_->is_done() && input_.size() > 0) {
            if (parser_->is_header_done() && !HasRoomForBody()) {
                keepAlive_ = false;  // the rest of the body is never read
                return Reply(Answer::Failure(ErrorCode::ServiceUnavailable, BusyMessage));
            }
            input_.consume(parser_->put(input_.data(), outcome));
        }
        keepAlive_ = parser_->is_done() && parser_->keep_alive();
        if (parser_->is_done()) place_.Finish();
        if (outcome == http::error::body_limit) return Reply(Answer::Failure(ErrorCode::TooLarge, TooLargeMessage));
        if (outcome && outcome != http::error::need_more)
            return Reply(Answer::Failure(ErrorCode::Malformed, "The request is not HTTP."));
        parser_->is_done() ? Respond(parser_->release()) : Read();
    }

    void Respond(http::request<http::string_body> request) {
        const std::string target(request.target());
        if (request.method() == http::verb::get && target == ResetPath)
            return Write(http::status::ok, "text/html", ResetPage);
        if (request.method() != http::verb::post || !target.starts_with(ApiPath))
            return Reply(Answer::Failure(ErrorCode::UnknownCall, "Calls are POST requests to /api/NAME."));

        // The session belongs to the network's threads, so it is handed back whole, and the request with it.
        auto onAnswer = [self = shared_from_this()](Answer answer, Service::Prepared request,
                                                    Intake::Made made) mutable {
            const auto executor = self->deadline_.get_executor();
            asio::post(executor, [self = std::move(self), answer = std::move(answer), request = std::move(request),
                                  made = std::move(made)]() mutable {
                made = {};  // the intake counts the answer as it is written
                if (std::exchange(self->watching_, false)) {
                    Outcome ignored;
                    self->socket_.cancel(ignored);  // the watch, which is all that is pending on it
                }
                self->Reply(answer);
            });
        };
        watching_ = dispatcher_.Submit({target.substr(ApiPath.size()), std::move(request.body()),
                                        std::string(request[TicketHeader]), std::string(request[RequestIdHeader])},
                                       {address_, [self = shared_from_this()] { return self->hungUp_.load(); }},
                                       std::move(onAnswer));
        if (watching_) WatchForHangUp();
    }

    void Reply(const Answer& answer) { Write(StatusOf(answer), "application/json", answer.Encode()); }

    void Write(http::status status, std::string_view type, std::string_view body) {
        output_ = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                              static_cast<int>(status), std::string(http::obsolete_reason(status)), type, body.size(),
                              keepAlive_ ? "keep-alive" : "close", body);
        written_ = 0;
        place_.Answer(output_.size());
        WriteRest();
    }

    /// In pieces, so that the intake hears how fast the client takes its answer.
    void WriteRest() {
        auto onWritten = [self = shared_from_this()](Outcome outcome, std::size_t count) {
            self->written_ += count;
            self->place_.Progress(count);
            if (outcome) return;
            if (self->written_ < self->output_.size()) return self->WriteRest();
            self->output_.clear();
            self->output_.shrink_to_fit();  // assigning an empty text would keep the buffer
            self->place_.Sent();
            if (self->keepAlive_) self->AwaitRequest();
        };
        const auto rest = asio::buffer(output_) + written_;
        secured_ ? secured_->async_write_some(rest, onWritten) : socket_.async_write_some(rest, onWritten);
    }

    tcp::socket socket_;
    std::optional<asio::ssl::stream<tcp::socket&>> secured_;
    asio::steady_timer deadline_;
    Dispatcher& dispatcher_;
    std::chrono::seconds patience_;
    Intake::Place place_;  ///< declared before the buffers that it counts, so that it leaves once they are freed
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string output_;
    std::size_t written_ = 0;  ///< of the output
    bool keepAlive_ = false;
    bool hasRoom_ = false;   ///< for the body of the request being read
    bool watching_ = false;  ///< for a hang-up, while the request waits for slow work
    std::string address_;
    std::atomic<bool> hungUp_ = false;  ///< read by the dispatcher's threads
};

std::unique_ptr<asio::ssl::context> TlsOf(const HttpOptions& options) {
    if (options.certificateFile.empty()) return nullptr;
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    Outcome outcome;
    tls->use_certificate_chain_file(options.certificateFile, outcome);
    if (!outcome) tls->use_private_key_file(options.keyFile, asio::ssl::context::pem, outcome);
    if (outcome) throw std::runtime_error("cannot use the certificate and its key: " + outcome.message());
    return tls;
}

tcp::acceptor Listen(asio::io_context& network, const HttpOptions& options) {
    try {
        return {network, *tcp::resolver(network).resolve(options.host, std::to_string(options.port)).begin()};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", options.host, options.port, error.code().message()));
    }
}

}  // namespace

struct HttpServer::Listener {
    Listener(const HttpOptions& options, const Limits& limits)
        : patience(options.patienceSeconds),
          limits(limits),
          tls(TlsOf(options)),
          intake(limits),
          acceptor(Listen(network, options)) {}

    void Accept() {
        acceptor.async_accept(asio::make_strand(network), [this](Outcome outcome, tcp::socket socket) {
            if (outcome) {  // out of descriptors, most likely: make one free
                intake.CloseOldest();
                pause.expires_after(PauseWhenOut);
                return pause.async_wait([this](Outcome) { Accept(); });
            }
            // Started on the session's own strand, where the intake's closer runs too: the acceptor's handler is not.
            const auto session = std::make_shared<Session>(std::move(socket), *dispatcher, patience);
            asio::dispatch(session->Executor(), [this, session] { session->Start(tls.get(), intake); });
            Accept();
        });
    }

    void Tick() {
        tick.expires_after(TickInterval);
        tick.async_wait([this](Outcome outcome) {
            if (outcome) return;
            intake.Tick();
            dispatcher->Summarise();
            Tick();
        });
    }

    std::chrono::seconds patience;
    Limits limits;
    std::unique_ptr<asio::ssl::context> tls;
    Intake intake;  ///< before the network, whose handlers hold the sessions
    asio::io_context network{NetworkThreads()};
    tcp::acceptor acceptor;
    asio::steady_timer pause{network}, tick{network};
    std::optional<Dispatcher> dispatcher;
    std::vector<std::jthread> threads;
};

HttpServer::HttpServer(const HttpOptions& options, const Limits& limits)
    : listener_(std::make_unique<Listener>(options, limits)) {}

HttpServer::~HttpServer() { listener_->network.stop(); }

int HttpServer::Port() const { return listener_->acceptor.local_endpoint().port(); }

void HttpServer::Serve(Service& service) {
    listener_->dispatcher.emplace(service, listener_->intake, listener_->limits);
    listener_->Accept();
    listener_->Tick();
    for (int i = 0; i < NetworkThreads(); ++i) listener_->threads.emplace_back([this] { listener_->network.run(); });
}

}  // namespace kestrune::Server
