#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "server/Service.h"
#include "server/http/Intake.h"

namespace kestrune::Server {

/// Serves requests on threads of its own. The quick ones that gather during one commit share the next, as many as the
/// intake has room for the answers of; the slow ones go to other threads, where they hold nobody up.
class Dispatcher {
public:
    /// It is handed the request back too, so that a network thread frees what a network thread made: freeing into
    /// another thread's heap takes that heap's lock, and the database's thread is the one that every request waits for.
    /// The answer holds its bytes of the intake's budget until `made` goes.
    using OnAnswer = std::function<void(Answer, Service::Prepared request, Intake::Made made)>;

    Dispatcher(Service& service, Intake& intake);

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
        /// Those of the batch from `first` on are taken first again.
        void PutBack(Batch batch, std::size_t first);

    private:
        std::mutex mutex_;
        std::condition_variable_any pushed_;
        std::deque<std::pair<Service::Prepared, OnAnswer>> waiting_;
    };

    Queue quick_, slow_;
    std::vector<std::jthread> threads_;
};

}  // namespace kestrune::Server
