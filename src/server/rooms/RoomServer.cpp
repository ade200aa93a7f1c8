#include "server/rooms/RoomServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/RepeatedWarning.h"
#include "platform/rooms/wire/Enet.h"
#include "platform/rooms/wire/RoomCore.h"
#include "server/rooms/ConnectGate.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Each turn walks all of a socket's ENet peers, so a busy server gathers packets for this long between turns.
constexpr auto ShortestTurn = 1ms;
constexpr auto LongestWait = 20ms;
constexpr auto LobbyInterval = 100ms;
constexpr auto KeepAliveInterval = 50ms;
/// A handshake may take as long as a connected line may stay silent. ENet itself would hold the slot for half a minute,
/// which a flood of connects that never answer used to fill every slot with.
constexpr auto HandshakePatience = 5s;
constexpr int SocketBufferBytes = 8 * 1024 * 1024;
/// Reading and sending one datagram costs the kernel several microseconds, most of a busy server's time, so the port
/// has this many sockets, each with a thread of its own. The kernel keeps each client on one of them.
constexpr std::size_t Sockets = 4;

/// A packet for a client of another socket, which only that socket's thread may hand to ENet.
struct Letter {
    ENetPeer* peer;
    unsigned connection;  ///< the client's number in its slot when it was written
    RoomWire::Packet packet;
    RoomWire::Delivery delivery;
};

/// The letters for one socket. A letter that finds it empty wakes the socket's thread.
class Outbox {
public:
    Outbox() : wakeUp_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (wakeUp_ < 0) throw std::runtime_error("cannot make the room server's outbox");
    }
    Outbox(const Outbox&) = delete;
    ~Outbox() { close(wakeUp_); }

    int WakeUp() const { return wakeUp_; }

    void Post(Letter letter) {
        bool wasEmpty = false;
        {
            const std::scoped_lock lock(mutex_);
            wasEmpty = letters_.empty();
            letters_.push_back(std::move(letter));
        }
        if (wasEmpty) Wake();
    }

    void Wake() {
        constexpr std::uint64_t Once = 1;
        if (write(wakeUp_, &Once, sizeof Once) < 0) Log::Warning("[rooms] Cannot wake a socket's thread");
    }

    std::vector<Letter> Take() {
        std::uint64_t posts = 0;
        // Before taking, so that a letter posted after it wakes the thread again.
        if (read(wakeUp_, &posts, sizeof posts) < 0 && errno != EAGAIN) Log::Warning("[rooms] Cannot read a wake-up");
        const std::scoped_lock lock(mutex_);
        return std::exchange(letters_, {});
    }

private:
    const int wakeUp_;
    std::mutex mutex_;
    std::vector<Letter> letters_;
};

class Socket;
thread_local Socket* servingSocket = nullptr;

/// What a walk of the slots finds in one.
enum class Standing { Free, Live, Pending, HungUp };

bool IsInHandshake(ENetPeerState state) {
    return state >= ENET_PEER_STATE_CONNECTING && state < ENET_PEER_STATE_CONNECTED;
}

class RemotePeer : public RoomCore::Peer {
public:
    RemotePeer(ENetPeer& peer, Outbox& outbox, const Socket& socket, RepeatedWarning& expelled)
        : peer_(peer), outbox_(outbox), socket_(socket), expelled_(expelled) {}

    void Connected() {
        Enet::Configure(peer_);
        keepAlive_ = {};
        ++connection_;
    }

    enet_uint32 Address() const { return peer_.address.host; }
    bool IsFree() const { return peer_.state == ENET_PEER_STATE_DISCONNECTED; }
    /// The connect has been answered, and the client has not acknowledged the answer.
    bool IsUnfinished() const { return peer_.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT; }
    std::optional<Clock::time_point> HandshakeSince() const { return handshakeSince_; }

    /// A connect is about to take this slot.
    void HandshakeBegins(Clock::time_point now) { handshakeSince_ = now; }
    /// Forgets its unfinished handshake for a new connect.
    void GiveWay(Clock::time_point now) {
        enet_peer_reset(&peer_);
        HandshakeBegins(now);
    }

    /// Hangs up on a connected peer that has fallen silent, which the core must then forget, and frees a slot whose
    /// handshake has gone on too long.
    Standing Check(Clock::time_point now) {
        if (!IsInHandshake(peer_.state)) handshakeSince_.reset();
        if (peer_.state == ENET_PEER_STATE_CONNECTED) {
            if (keepAlive_.Serve(peer_)) return Standing::Live;
            enet_peer_disconnect_now(&peer_, 0);
            return Standing::HungUp;
        }
        if (!IsInHandshake(peer_.state)) return Standing::Free;
        if (!handshakeSince_) handshakeSince_ = now;
        if (now - *handshakeSince_ < HandshakePatience) return Standing::Pending;
        enet_peer_reset(&peer_);
        handshakeSince_.reset();
        return Standing::Free;
    }

    /// On the thread of its own socket. A letter to a client that has since left is dropped.
    void Send(const Letter& letter) {
        if (letter.connection == connection_) Enet::Send(peer_, letter.packet, letter.delivery);
    }

private:
    /// The core calls it with its lock held, on the thread of any socket.
    void Deliver(RoomWire::PacketView packet, RoomWire::Delivery delivery) override {
        if (servingSocket == &socket_) return Enet::Send(peer_, packet, delivery);
        outbox_.Post({&peer_, connection_, {packet.begin(), packet.end()}, delivery});
    }

    /// Only ever for the peer whose packet the core is reading, on the thread of its own socket.
    void Expel() override {
        expelled_.Raise();
        enet_peer_disconnect(&peer_, 0);
    }

    ENetPeer& peer_;
    Outbox& outbox_;
    const Socket& socket_;
    RepeatedWarning& expelled_;
    Enet::KeepAlive keepAlive_;
    std::optional<Clock::time_point> handshakeSince_;
    unsigned connection_ = 0;  ///< counts the clients that this slot has had, and is written under the core's lock
};

/// ENet's first look at each datagram, on the thread of the socket that read it: a connect past its address's limit
/// goes no further. 1 drops the datagram.
int TurnAwayExcessConnects(ENetHost* host, ENetEvent* /*event*/);

/// `address` may share its port with other sockets of this process.
Enet::Host Listen(const ENetAddress& address) {
    Enet::Host host = Enet::OpenHost(nullptr, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    constexpr int Yes = 1;
    if (!host || setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &Yes, sizeof Yes) != 0 ||
        enet_socket_bind(host->socket, &address) != 0 || enet_socket_get_address(host->socket, &host->address) != 0)
        throw std::runtime_error(fmt::format("cannot listen on UDP port {}", address.port));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    host->intercept = TurnAwayExcessConnects;
    return host;
}

/// What the port's sockets share: the core, with the lock that each socket's thread takes to use it, and what keeps
/// floods of clients in check.
struct SharedCore {
    std::mutex mutex;
    RoomCore core;
    ConnectGate gate;
    RepeatedWarning expelled{"[rooms] A client broke a limit and was disconnected"};
    RepeatedWarning gaveWay{
        "[rooms] Every slot of a socket is taken: the oldest unfinished handshake gives way "
        "to a new connect"};
};

/// One of the port's sockets: its ENet host, the letters for its clients, and its thread.
class Socket {
public:
    /// `index` is the socket's number among the port's.
    Socket(const ENetAddress& address, SharedCore& shared, std::size_t index)
        : host_(Listen(address)), shared_(shared), index_(index) {
        peers_.reserve(host_->peerCount);
        for (ENetPeer& peer : std::span(host_->peers, host_->peerCount))
            peers_.emplace_back(peer, outbox_, *this, shared_.expelled);
    }

    enet_uint16 Port() const { return host_->address.port; }

    bool Admits(enet_uint32 address) const { return shared_.gate.Admit(index_, address); }

    /// For a connect that goes on. ENet gives it the first free slot, and finds none once a flood of connects whose
    /// answers are never acknowledged fills them all: 2,048 addresses that each sent 16 every half second, each within
    /// its limit, kept every newcomer out. Then the oldest unfinished handshake gives way to it.
    void MakeRoomForConnect() {
        const auto now = Clock::now();
        RemotePeer* oldest = nullptr;
        for (RemotePeer& peer : peers_) {
            if (peer.IsFree()) return peer.HandshakeBegins(now);
            if (peer.IsUnfinished() && (!oldest || peer.HandshakeSince() < oldest->HandshakeSince())) oldest = &peer;
        }
        if (!oldest) return;  // every slot holds a player
        shared_.gate.Ended(index_, oldest->Address());
        oldest->GiveWay(now);
        shared_.gaveWay.Raise();
    }

    /// `publishesLobby` on one socket only.
    void Start(bool publishesLobby) {
        thread_ = std::jthread([this, publishesLobby](const std::stop_token& stop) { Run(stop, publishesLobby); });
    }

    /// Wakes the thread, which ends its turn and stops.
    void AskToStop() {
        thread_.request_stop();
        outbox_.Wake();
    }

    /// Only once every socket's thread has stopped, so that all clients hear of the stop at once. A player who was
    /// hung up on while the other sockets still served saw the link drop while the opponent was still in the room,
    /// and the game dialled again into a server that was about to go and sat out the connect's timeout.
    void HangUp() {
        if (thread_.joinable()) thread_.join();
        for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) enet_peer_disconnect_now(&peer, 0);
    }

private:
    void Run(const std::stop_token& stop, bool publishesLobby) {
        servingSocket = this;
        auto publishAt = Clock::now();
        while (!stop.stop_requested()) {
            const auto now = Clock::now();
            if (publishesLobby && now >= publishAt) {
                {
                    const std::scoped_lock lock(shared_.mutex);
                    shared_.core.PublishLobby();
                }
                shared_.gate.Summarise();
                shared_.expelled.Summarise();
                shared_.gaveWay.Summarise();
                publishAt = now + LobbyInterval;
            }
            if (ServeWaiting()) std::this_thread::sleep_until(now + ShortestTurn);
            AwaitTraffic();
        }
    }

    /// Answers false when more packets may be waiting than one turn takes.
    bool ServeWaiting() {
        constexpr enet_uint32 BusyTurnPackets = 200;
        const enet_uint32 receivedBefore = host_->totalReceivedPackets;
        enet_host_service(host_.get(), nullptr, 0);
        HandleEvents();
        Sweep();
        for (const Letter& letter : outbox_.Take()) PeerOf(*letter.peer).Send(letter);
        enet_host_flush(host_.get());
        return host_->totalReceivedPackets - receivedBefore < BusyTurnPackets;
    }

    void AwaitTraffic() {
        pollfd waiting[] = {{.fd = host_->socket, .events = POLLIN}, {.fd = outbox_.WakeUp(), .events = POLLIN}};
        poll(waiting, std::size(waiting), std::chrono::milliseconds(LongestWait).count());
    }

    void HandleEvents() {
        ENetEvent event;
        if (enet_host_check_events(host_.get(), &event) <= 0) return;
        const std::scoped_lock lock(shared_.mutex);
        do Handle(event);
        while (enet_host_check_events(host_.get(), &event) > 0);
    }

    void Handle(const ENetEvent& event) {
        RemotePeer& peer = PeerOf(*event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Enet::ReceivedPacket packet(event.packet, enet_packet_destroy);
            return shared_.core.Receive(peer, {packet->data, packet->dataLength});
        }
        shared_.core.Disconnect(peer);
        if (event.type != ENET_EVENT_TYPE_CONNECT) return;
        shared_.gate.Ended(index_, peer.Address());
        peer.Connected();
        shared_.core.Connect(peer);
    }

    /// Walks every slot, so only now and then.
    void Sweep() {
        const auto now = Clock::now();
        if (now < keepAliveAt_) return;
        keepAliveAt_ = now + KeepAliveInterval;
        ConnectGate::Counts pending;
        for (RemotePeer& peer : peers_) {
            const Standing standing = peer.Check(now);
            if (standing == Standing::Pending) ++pending[peer.Address()];
            if (standing != Standing::HungUp) continue;
            const std::scoped_lock lock(shared_.mutex);
            shared_.core.Disconnect(peer);
        }
        shared_.gate.Recount(index_, std::move(pending));
    }

    RemotePeer& PeerOf(const ENetPeer& peer) { return peers_[&peer - host_->peers]; }

    Enet::Host host_;
    SharedCore& shared_;
    const std::size_t index_;
    Outbox outbox_;
    std::vector<RemotePeer> peers_;  ///< one for each of the host's slots
    Clock::time_point keepAliveAt_;
    std::jthread thread_;
};

int TurnAwayExcessConnects(ENetHost* host, ENetEvent* /*event*/) {
    if (!ConnectGate::IsConnect(*host)) return 0;
    if (!servingSocket->Admits(host->receivedAddress.host)) return 1;
    servingSocket->MakeRoomForConnect();
    return 0;
}

}  // namespace

class RoomServer::Listener {
public:
    Listener(const std::string& name, int port, double speed, const Server::Limits& limits)
        : shared_{.core = RoomCore(Enet::WallClock(speed)),
                  .gate = ConnectGate(Sockets, limits.pendingConnectsPerAddress)} {
        std::optional<ENetAddress> address = Enet::Resolve(name, port);
        if (!address) throw std::runtime_error(fmt::format("rooms need an IPv4 address, and {} has none", name));
        for (std::size_t i = 0; i < Sockets; ++i) {
            sockets_.push_back(std::make_unique<Socket>(*address, shared_, i));
            address->port = sockets_.front()->Port();
        }
        for (const auto& socket : sockets_) socket->Start(socket == sockets_.front());
    }

    /// All threads stop before any socket goes, as they may post letters to each other.
    ~Listener() {
        for (const auto& socket : sockets_) socket->AskToStop();
        for (const auto& socket : sockets_) socket->HangUp();
    }

    int Port() const { return sockets_.front()->Port(); }

private:
    SharedCore shared_;
    std::vector<std::unique_ptr<Socket>> sockets_;
};

RoomServer::RoomServer(const std::string& host, int port, double speed, const Server::Limits& limits)
    : listener_(std::make_unique<Listener>(host, port, speed, limits)) {}

RoomServer::~RoomServer() = default;

int RoomServer::Port() const { return listener_->Port(); }

}  // namespace kestrune
