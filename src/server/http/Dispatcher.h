#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "server/Service.h"
#include "server/http/Intake.h"

namespace kestrune::Server {

/// What a client hears when the server has no room for its request.
inline constexpr const char* BusyMessage = "The server is busy. Please try again in a moment.";

/// Serves requests on threads of its own. The quick ones that gather during one commit share the next, as many as the
/// intake has room for the answers of; the slow ones go to other threads, where they hold nobody up.
class Dispatcher {
public:
    /// It is handed the request back too, so that a network thread frees what a network thread made: freeing into
    /// another thread's heap takes that heap's lock, and the database's thread is the one that every request waits for.
    /// The answer holds its bytes of the intake's budget until `made` goes.
    using OnAnswer = std::function<void(Answer, Service::Prepared request, Intake::Made made)>;

    /// Where a request comes from.
    struct Origin {
        std::string address;
        /// Whether its connection has closed, after which no answer can reach it.
        std::function<bool()> hungUp;
    };

    Dispatcher(Service& service, Intake& intake, const Limits& limits);

    /// Reads the request on the calling thread. `onAnswer` is called on one of those threads, or at once on the
    /// calling thread for a slow request that finds no room. Answers whether the request waits for slow work, which is
    /// dropped if the origin hangs up before its turn.
    bool Submit(Request request, Origin origin, OnAnswer onAnswer);

    /// Summarises the warnings. Call it every few seconds.
    void Summarise() { slow_.Summarise(); }

private:
    struct Batch {
        std::vector<Service::Prepared> requests;
        std::vector<OnAnswer> callbacks;
    };

    class Queue {
    public:
        void Push(Service::Prepared request, OnAnswer onAnswer);
        /// Waits for at least one request. Empty once a stop is asked for.
        Batch Take(std::stop_token stop, std::size_t most);
        /// Those of the batch from `first` on are taken first again.
        void PutBack(Batch batch, std::size_t first);

    private:
        std::mutex mutex_;
        std::condition_variable_any pushed_;
        std::deque<std::pair<Service::Prepared, OnAnswer>> waiting_;
    };

    /// Each address may have only so many slow requests waiting or being served, and all addresses together only so
    /// many, so that a flood of them cannot keep a newcomer waiting long: each password takes a long hash, by design.
    /// The addresses are served in turn, one request each, so that one address's flood delays only itself.
    class SlowQueue {
    public:
        struct Entry {
            Service::Prepared request;
            OnAnswer onAnswer;
            std::function<bool()> hungUp;
        };

        explicit SlowQueue(const Limits& limits);
        /// Takes the entry, or answers false and leaves it when its address is full. When the queue is full, the
        /// address that holds the most makes room with its newest waiting entry, which goes to `madeRoom` to be told
        /// that the server is busy, if it holds more than the entry's address would; otherwise the entry is left.
        bool Push(Entry& entry, std::optional<Entry>& madeRoom);
        /// Waits for one. Empty once a stop is asked for.
        std::optional<Entry> Take(std::stop_token stop);
        /// A request of `address` that was taken has been served.
        void Done(const std::string& address);
        void Summarise();

    private:
        struct Address {
            std::deque<Entry> waiting;
            int held = 0;  ///< waiting or being served
        };

        /// With the lock held: the newest waiting entry of the address that holds the most, if it holds more than
        /// `held` and one more.
        std::optional<Entry> TakeFromTheHeaviest(int held);

        const Limits limits_;
        std::mutex mutex_;
        std::condition_variable_any pushed_;
        std::unordered_map<std::string, Address> addresses_;
        std::deque<std::string> turns_;  ///< the addresses that have entries waiting, the next to be served first
        int count_ = 0;                  ///< waiting or being served
        RepeatedWarning addressFull_, full_;
    };

    /// Answers whether the entry waits its turn; one that does not, or that makes room for it, hears that the server is
    /// busy.
    bool WaitForSlowWork(SlowQueue::Entry entry);

    Queue quick_;
    SlowQueue slow_;
    std::vector<std::jthread> threads_;
};

}  // namespace kestrune::Server
