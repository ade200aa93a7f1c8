/*
 * Relays UDP and TCP between loopback clients and a server, using one port number for both. A
 * background thread goes round about once a millisecond: it takes in datagrams, sends those that
 * are due, and copies stream bytes without added delay or loss. Each client port has its own UDP
 * socket towards the server, so that a reply can be led back to the right client. Once the
 * constructor is done, only that thread touches the sockets' tables, which therefore need no lock.
 */
#include "support/LossyRelay.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <list>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace kestrune {
namespace {

using Clock = std::chrono::steady_clock;

/// A socket on the loopback interface.
class Socket {
public:
    static int Open(int type) { return socket(AF_INET, type | SOCK_CLOEXEC, 0); }

    // Takes over the descriptor and closes it at the end.
    explicit Socket(int descriptor) : fd(descriptor) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(fd); }

    bool Bind(int port) const { return bind(fd, Address(port), sizeof(sockaddr_in)) == 0; }
    bool Connect(int port) const { return connect(fd, Address(port), sizeof(sockaddr_in)) == 0; }
    void SendTo(int port, const std::string& bytes) const {
        sendto(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL, Address(port), sizeof(sockaddr_in));
    }

    int Port() const {
        Address address(0);
        getsockname(fd, address, &address.size);
        return ntohs(address.raw.sin_port);
    }

    bool Readable() const {
        pollfd request{.fd = fd, .events = POLLIN};
        return poll(&request, 1, 0) > 0;
    }

    /// The bytes, none at the end of a stream, and the port that they came from.
    std::pair<std::string, int> Read() const {
        std::string bytes(16 * 1024, 0);
        Address from(0);
        // A failed read gives no bytes, just like the end of a stream. A datagram longer than the
        // buffer is cut off.
        bytes.resize(std::max<ssize_t>(0, recvfrom(fd, bytes.data(), bytes.size(), 0, from, &from.size)));
        return {bytes, ntohs(from.raw.sin_port)};
    }

    const int fd;

private:
    struct Address {
        explicit Address(int port) : raw{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}} {}
        operator sockaddr*() { return reinterpret_cast<sockaddr*>(&raw); }

        sockaddr_in raw;
        socklen_t size = sizeof raw;
    };
};

struct Tunnel {
    explicit Tunnel(int accepted) : client(accepted) {}

    /// False once either end has hung up.
    bool Pass() const { return Pass(client, server) && Pass(server, client); }

    static bool Pass(const Socket& from, const Socket& to) {
        if (!from.Readable()) return true;
        const std::string bytes = from.Read().first;
        // At the end of a stream there are no bytes to send, so `send` returns 0 and the tunnel
        // counts as hung up, as it does after an error.
        return send(to.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    }

    Socket client;
    Socket server{Socket::Open(SOCK_STREAM)};
};

}  // namespace

class LossyRelay::Pump {
public:
    Pump(int serverPort, LineQuality quality) : serverPort_(serverPort), quality_(quality) {
        // The system picks a free TCP port, and the UDP socket then tries the same number. If that
        // is taken, a new listener tries again with another pick.
        do {
            listener_ = std::make_unique<Socket>(Socket::Open(SOCK_STREAM));
            listener_->Bind(0);
        } while (!front_.Bind(listener_->Port()));
        listen(listener_->fd, SOMAXCONN);
        thread_ = std::jthread([this](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
                PassDatagrams();
                PassStreams();
            }
        });
    }

    int Port() const { return front_.Port(); }

private:
    struct Datagram {
        const Socket* via;
        int port;
        std::string bytes;
    };

    void PassDatagrams() {
        while (front_.Readable()) {
            auto [bytes, client] = front_.Read();
            if (!backs_.contains(client)) backs_.emplace(client, Socket::Open(SOCK_DGRAM));
            // Held datagrams point at the socket that will send them. Map entries stay where they
            // are when others are added, and none is removed here.
            Hold({&backs_.at(client), serverPort_, std::move(bytes)});
        }
        for (const auto& [client, back] : backs_) {
            while (back.Readable()) Hold({&front_, client, back.Read().first});
        }
        // The map is sorted by due time, so the loop can stop at the first datagram that is not
        // due yet.
        for (; !held_.empty() && held_.begin()->first <= Clock::now(); held_.erase(held_.begin())) {
            const Datagram& due = held_.begin()->second;
            due.via->SendTo(due.port, due.bytes);
        }
    }

    // Applies to each direction separately. With the default quality, one datagram in twenty is
    // dropped and the rest wait 60 to 100 ms, so a later one can overtake an earlier one. If the
    // jitter exceeds the delay, the due time may already have passed and the datagram leaves in
    // the same round.
    void Hold(Datagram datagram) {
        if (std::bernoulli_distribution(quality_.loss)(random_)) return;
        const double jitter = std::uniform_real_distribution(-1.0, 1.0)(random_) * quality_.jitter;
        const std::chrono::duration<double> delay(quality_.delay + jitter);
        held_.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(datagram));
    }

    void PassStreams() {
        if (listener_->Readable()) {
            // Takes one new connection per round and opens its counterpart to the server at once.
            tunnels_.emplace_back(accept4(listener_->fd, nullptr, nullptr, SOCK_CLOEXEC)).server.Connect(serverPort_);
        }
        // Removing a tunnel closes both of its sockets, which passes the hang-up on to the other
        // end.
        tunnels_.remove_if([](const Tunnel& tunnel) { return !tunnel.Pass(); });
    }

    int serverPort_;
    LineQuality quality_;
    // Default-seeded, so each relay draws the same sequence of numbers.
    std::mt19937 random_;
    Socket front_{Socket::Open(SOCK_DGRAM)};
    std::map<int, Socket> backs_;  ///< towards the server, by the client's port
    std::multimap<Clock::time_point, Datagram> held_;
    std::unique_ptr<Socket> listener_;
    std::list<Tunnel> tunnels_;
    // Declared last and so destroyed first: it stops and joins the thread before the sockets it
    // uses are closed.
    std::jthread thread_;
};

LossyRelay::LossyRelay(int serverPort, LineQuality quality) : pump_(std::make_unique<Pump>(serverPort, quality)) {}
// Defined here because destroying the pointer needs the complete Pump.
LossyRelay::~LossyRelay() = default;
int LossyRelay::Port() const { return pump_->Port(); }

}  // namespace kestrune
