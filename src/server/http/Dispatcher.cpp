/*
 * Takes requests from whoever submits them and answers through callbacks on its own threads. One
 * thread serves quick requests in batches; two more serve slow ones, one at a time each, from a
 * queue in which addresses take turns. A slow request that has a check passes through the quick
 * queue first, and its callback there moves it on to the slow one. Each queue guards its state
 * with its own mutex, and an answer's bytes are held at the intake before the callback gets it.
 */
#include "server/http/Dispatcher.h"

#include <algorithm>

#include <fmt/format.h>

namespace kestrune::Server {
namespace {

constexpr std::size_t LargestBatch = 256;
/// This also bounds the memory that password hashing takes.
constexpr int SlowThreads = 2;

/// About what a value takes in memory and on the wire: its texts, and a little for each of its parts.
std::size_t BytesOf(const Json& json) {
    // So {"a":"bc"} counts 16 for the object, 1 for the key and 16 + 2 for the text: 35.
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

// The threads keep references to the service and the intake, so both must outlive them.
Dispatcher::Dispatcher(Service& service, Intake& intake, const Limits& limits) : slow_(limits) {
    threads_.emplace_back([this, &service, &intake](std::stop_token stop) {
        // Take waits until there is work, so an empty batch means that a stop was asked for.
        for (Batch batch; !(batch = quick_.Take(stop, LargestBatch)).requests.empty();) {
            // A batch ends once its answers fill the room, and they are handed over before more are made: 40 reads of
            // a player's 15.6 MB made at once took the server to 720 MB, whatever the budget.
            const std::size_t room = intake.RoomForAnswers(stop);
            if (room == 0) return;
            std::size_t made = 0;
            // The answer that reaches the room is still kept: with room for 100 bytes, two answers
            // of 60 end the batch at 120.
            std::vector<Answer> answers = service.HandleTogether(
                batch.requests, [&](const Answer& answer) { return (made += BytesOf(answer)) >= room; });
            for (std::size_t i = 0; i < answers.size(); ++i) {
                // Measured before the answer is moved away on the next line.
                Intake::Made hold = intake.Hold(BytesOf(answers[i]));
                batch.callbacks[i](std::move(answers[i]), std::move(batch.requests[i]), std::move(hold));
            }
            // The requests before this index have been moved out; the unanswered rest goes back to
            // be served next.
            if (answers.size() < batch.requests.size()) quick_.PutBack(std::move(batch), answers.size());
        }
    });
    for (int i = 0; i < SlowThreads; ++i) {
        threads_.emplace_back([this, &service, &intake](std::stop_token stop) {
            for (std::optional<SlowQueue::Entry> entry; (entry = slow_.Take(stop));) {
                // The work of a client that has gone would be lost: 3,000 password logins, sent whole by connections
                // that closed at once, were each hashed in turn and kept every other password login waiting for 35 s.
                Answer answer = entry->hungUp() ? Answer::Failure(ErrorCode::ServiceUnavailable, "Nobody is waiting.")
                                                : service.Serve(entry->request);
                // Frees the address's place before the answer goes out, and must come before the
                // request, which holds the address, is moved.
                slow_.Done(entry->request.address);
                Intake::Made hold = intake.Hold(BytesOf(answer));
                entry->onAnswer(std::move(answer), std::move(entry->request), std::move(hold));
            }
        });
    }
}

// True if the request waits for a slow thread or for its check, after which it may still be turned
// away. False if it is quick, or if the slow queue refused it, in which case its callback has
// already run.
bool Dispatcher::Submit(Request request, Origin origin, OnAnswer onAnswer) {
    Service::Prepared prepared = Service::Prepare(std::move(request));
    prepared.address = std::move(origin.address);
    if (!Service::IsSlow(prepared)) {
        quick_.Push(std::move(prepared), std::move(onAnswer));
        return false;
    }
    const bool checked = Service::HasCheck(prepared);
    SlowQueue::Entry entry{.onAnswer = std::move(onAnswer), .hungUp = std::move(origin.hungUp)};
    if (!checked) {
        entry.request = std::move(prepared);
        return WaitForSlowWork(std::move(entry));
    }
    // A slow request that fails its check is answered at once, and one that passes waits its turn with the slow.
    prepared.stage = Service::Stage::Check;
    // Runs on the quick thread. The entry carries the submitter's callback, which either gets the
    // failure here or travels on with the request.
    quick_.Push(std::move(prepared), [this, entry = std::make_shared<SlowQueue::Entry>(std::move(entry))](
                                         Answer answer, Service::Prepared request, Intake::Made made) {
        if (answer.error) return entry->onAnswer(std::move(answer), std::move(request), std::move(made));
        request.stage = Service::Stage::Rest;
        entry->request = std::move(request);
        WaitForSlowWork(std::move(*entry));
    });
    return true;
}

// At most one request is turned away: an older one that made room, or this one. Push has released
// its lock by then, so the callbacks run outside it.
bool Dispatcher::WaitForSlowWork(SlowQueue::Entry entry) {
    const auto busy = [](SlowQueue::Entry& turnedAway) {
        turnedAway.onAnswer(Answer::Failure(ErrorCode::ServiceUnavailable, BusyMessage), std::move(turnedAway.request),
                            {});
    };
    std::optional<SlowQueue::Entry> madeRoom;
    const bool waits = slow_.Push(entry, madeRoom);
    if (madeRoom) busy(*madeRoom);
    if (!waits) busy(entry);
    return waits;
}

void Dispatcher::Queue::Push(Service::Prepared request, OnAnswer onAnswer) {
    const std::scoped_lock lock(mutex_);
    waiting_.emplace_back(std::move(request), std::move(onAnswer));
    pushed_.notify_one();
}

// Hands out requests in order of arrival, at most `most` of them. After a stop the remaining ones
// stay in the queue.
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
    // Backwards, so that the order survives: of A B C D with `first` 2, D and then C go to the
    // front, which leaves C D ahead of later arrivals. The quick thread is both caller and taker,
    // so nobody needs waking.
    for (std::size_t i = batch.requests.size(); i-- > first;)
        waiting_.emplace_front(std::move(batch.requests[i]), std::move(batch.callbacks[i]));
}

Dispatcher::SlowQueue::SlowQueue(const Limits& limits)
    : limits_(limits),
      addressFull_(fmt::format("[http] An address has {} slow requests under way, the most allowed: refusing its "
                               "further ones",
                               limits.slowRequestsPerAddress)),
      full_(fmt::format("[http] {} slow requests are under way, the most allowed: refusing further ones of the "
                        "addresses that have the most",
                        limits.slowRequests)) {}

// Moves from `entry` only when it returns true, so that the caller can still answer a refused one.
// If `madeRoom` is filled, that entry has left the queue and the caller must answer it.
bool Dispatcher::SlowQueue::Push(Entry& entry, std::optional<Entry>& madeRoom) {
    {
        const std::scoped_lock lock(mutex_);
        const auto found = addresses_.find(entry.request.address);
        // Counts the address's requests that wait and those that a thread is working on.
        const int held = found == addresses_.end() ? 0 : found->second.held;
        // Comes before the shared limit, so that an address at its own limit pushes out nobody
        // else's request.
        if (held >= limits_.slowRequestsPerAddress) {
            addressFull_.Raise();
            return false;
        }
        if (count_ >= limits_.slowRequests && !(madeRoom = TakeFromTheHeaviest(held))) {
            full_.Raise();
            return false;
        }
        Address& address = addresses_[entry.request.address];
        // An address stands in `turns_` once, and only while it has requests waiting. So this test
        // must precede the push below, which also moves the address's name away.
        if (address.waiting.empty()) turns_.push_back(entry.request.address);
        ++address.held;
        ++count_;
        address.waiting.push_back(std::move(entry));
    }
    pushed_.notify_one();
    return true;
}

// Needs the mutex held. Looks only at addresses with something waiting, as work already begun
// cannot be taken back.
std::optional<Dispatcher::SlowQueue::Entry> Dispatcher::SlowQueue::TakeFromTheHeaviest(int held) {
    const auto heaviest =
        std::ranges::max_element(turns_, {}, [this](const std::string& name) { return addresses_.at(name).held; });
    if (heaviest == turns_.end()) return std::nullopt;
    Address& address = addresses_.at(*heaviest);
    // A gap of one would merely swap the two: if the newcomer holds 2, an address with 3 keeps
    // them, but one with 4 gives one up and both end at 3. What gives one up thus still holds at
    // least one, so its record stays.
    if (address.held <= held + 1) return std::nullopt;
    // The newest goes, so that the address's older requests keep their places.
    Entry newest = std::move(address.waiting.back());
    address.waiting.pop_back();
    --address.held;
    --count_;
    if (address.waiting.empty()) turns_.erase(heaviest);
    full_.Raise();
    return newest;
}

// Gives addresses turns: if A has a1 a2 a3 waiting and B has b1, they leave as a1 b1 a2 a3. The
// counts stay as they are until Done, since the work is still under way.
std::optional<Dispatcher::SlowQueue::Entry> Dispatcher::SlowQueue::Take(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    pushed_.wait(lock, stop, [this] { return !turns_.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    const std::string name = std::move(turns_.front());
    turns_.pop_front();
    Address& address = addresses_.at(name);
    Entry entry = std::move(address.waiting.front());
    address.waiting.pop_front();
    if (!address.waiting.empty()) turns_.push_back(name);
    return entry;
}

// Must follow each entry that Take gave out, once. Entries pushed out of the queue were already
// taken off the counts.
void Dispatcher::SlowQueue::Done(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    --count_;
    // An address with nothing waiting or running is dropped, so that the map does not grow with
    // past callers.
    if (const auto found = addresses_.find(address); found != addresses_.end() && --found->second.held == 0)
        addresses_.erase(found);
}

void Dispatcher::SlowQueue::Summarise() {
    for (RepeatedWarning* warning : {&addressFull_, &full_}) warning->Summarise();
}

}  // namespace kestrune::Server
