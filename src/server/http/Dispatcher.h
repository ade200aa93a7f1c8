#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "server/Service.h"

namespace kestrune::Server {

/// Serves requests on threads of its own. The quick ones that gather during one commit share the next; the slow ones
/// go to other threads, where they hold nobody up.
class Dispatcher {
public:
    /// It is handed the request back too, so that a network thread frees what a network thread made: freeing into
    /// another thread's heap takes that heap's lock, and the database's thread is the one that every request waits for.
    using OnAnswer = std::function<void(Answer, Service::Prepared request)>;

    explicit Dispatcher(Service& service);

    /// Reads the request on the calling thread. `onAnswer` is called on one of those threads.
    void Submit(Request request, OnAnswer onAnswer);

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

    private:
        std::mutex mutex_;
        std::condition_variable_any pushed_;
        std::deque<std::pair<Service::Prepared, OnAnswer>> waiting_;
    };

    Queue quick_, slow_;
    std::vector<std::jthread> threads_;
};

}  // namespace kestrune::Server
