#include "platform/backend/Courier.h"

namespace kestrune::Backend {

Courier::Courier(std::unique_ptr<Transport> transport, Pacing pacing) : transport_(std::move(transport)) {
    if (pacing == Pacing::NextFrame) return;
    thread_ = std::jthread([this](std::stop_token stop) {
        const auto awaitRequest = [&] {
            std::unique_lock lock(mutex_);
            return posted_.wait(lock, stop, [this] { return !requests_.empty(); });
        };
        while (awaitRequest()) CarryOne();
    });
}

Courier::~Courier() {
    thread_ = {};
    while (CarryOne()) continue;
}

void Courier::Post(Request request) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    posted_.notify_one();
}

std::optional<Answer> Courier::Take() {
    if (!thread_.joinable() && answers_.empty()) CarryOne();
    const std::scoped_lock lock(mutex_);
    if (answers_.empty()) return std::nullopt;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

bool Courier::CarryOne() {
    std::unique_lock lock(mutex_);
    if (requests_.empty()) return false;
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    lock.unlock();
    Answer answer = transport_->Exchange(request);
    lock.lock();
    answers_.push_back(std::move(answer));
    return true;
}

}  // namespace kestrune::Backend
