#include "server/http/Dispatcher.h"

namespace kestrune::Server {
namespace {

constexpr std::size_t LargestBatch = 256;
/// This also bounds the memory that password hashing takes.
constexpr int SlowThreads = 2;

}  // namespace

Dispatcher::Dispatcher(Service& service) {
    threads_.emplace_back([this, &service](std::stop_token stop) {
        for (Batch batch; !(batch = quick_.Take(stop, LargestBatch)).requests.empty();) {
            std::vector<Answer> answers = service.HandleTogether(batch.requests);
            for (std::size_t i = 0; i < answers.size(); ++i)
                batch.callbacks[i](std::move(answers[i]), std::move(batch.requests[i]));
        }
    });
    for (int i = 0; i < SlowThreads; ++i) {
        threads_.emplace_back([this, &service](std::stop_token stop) {
            for (Batch batch; !(batch = slow_.Take(stop, 1)).requests.empty();) {
                Answer answer = service.Serve(batch.requests[0]);
                batch.callbacks[0](std::move(answer), std::move(batch.requests[0]));
            }
        });
    }
}

void Dispatcher::Submit(Request request, OnAnswer onAnswer) {
    Service::Prepared prepared = Service::Prepare(std::move(request));
    Queue& queue = Service::IsSlow(prepared) ? slow_ : quick_;
    queue.Push(std::move(prepared), std::move(onAnswer));
}

void Dispatcher::Queue::Push(Service::Prepared request, OnAnswer onAnswer) {
    const std::scoped_lock lock(mutex_);
    waiting_.emplace_back(std::move(request), std::move(onAnswer));
    pushed_.notify_one();
}

Dispatcher::Batch Dispatcher::Queue::Take(std::stop_token stop, std::size_t most) {
    std::unique_lock lock(mutex_);
    pushed_.wait(lock, stop, [this] { return !waiting_.empty(); });
    Batch batch;
    for (; !stop.stop_requested() && !waiting_.empty() && batch.requests.size() < most; waiting_.pop_front()) {
        batch.requests.push_back(std::move(waiting_.front().first));
        batch.callbacks.push_back(std::move(waiting_.front().second));
    }
    return batch;
}

}  // namespace kestrune::Server
