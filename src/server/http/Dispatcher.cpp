#include "server/http/Dispatcher.h"

namespace kestrune::Server {
namespace {

constexpr std::size_t LargestBatch = 256;
/// This also bounds the memory that password hashing takes.
constexpr int SlowThreads = 2;

/// About what a value takes in memory and on the wire: its texts, and a little for each of its parts.
std::size_t BytesOf(const Json& json) {
    constexpr std::size_t Part = 16;
    if (json.is_string()) return Part + json.get_ref<const std::string&>().size();
    std::size_t bytes = Part;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) bytes += key.size() + BytesOf(value);
    } else if (json.is_array()) {
        for (const Json& value : json) bytes += BytesOf(value);
    }
    return bytes;
}

std::size_t BytesOf(const Answer& answer) {
    return answer.error ? answer.error->message.size() : BytesOf(answer.result);
}

}  // namespace

Dispatcher::Dispatcher(Service& service, Intake& intake) {
    threads_.emplace_back([this, &service, &intake](std::stop_token stop) {
        for (Batch batch; !(batch = quick_.Take(stop, LargestBatch)).requests.empty();) {
            // A batch ends once its answers fill the room, and they are handed over before more are made: 40 reads of
            // a player's 15.6 MB made at once took the server to 720 MB, whatever the budget.
            const std::size_t room = intake.RoomForAnswers(stop);
            if (room == 0) return;
            std::size_t made = 0;
            std::vector<Answer> answers = service.HandleTogether(
                batch.requests, [&](const Answer& answer) { return (made += BytesOf(answer)) >= room; });
            for (std::size_t i = 0; i < answers.size(); ++i) {
                Intake::Made hold = intake.Hold(BytesOf(answers[i]));
                batch.callbacks[i](std::move(answers[i]), std::move(batch.requests[i]), std::move(hold));
            }
            if (answers.size() < batch.requests.size()) quick_.PutBack(std::move(batch), answers.size());
        }
    });
    for (int i = 0; i < SlowThreads; ++i) {
        threads_.emplace_back([this, &service, &intake](std::stop_token stop) {
            for (Batch batch; !(batch = slow_.Take(stop, 1)).requests.empty();) {
                Answer answer = service.Serve(batch.requests[0]);
                Intake::Made hold = intake.Hold(BytesOf(answer));
                batch.callbacks[0](std::move(answer), std::move(batch.requests[0]), std::move(hold));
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

void Dispatcher::Queue::PutBack(Batch batch, std::size_t first) {
    const std::scoped_lock lock(mutex_);
    for (std::size_t i = batch.requests.size(); i-- > first;)
        waiting_.emplace_front(std::move(batch.requests[i]), std::move(batch.callbacks[i]));
}

}  // namespace kestrune::Server
