#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <unordered_map>

#include "platform/base/RepeatedWarning.h"
#include "server/Config.h"

namespace kestrune::Server {

/// What the connections hold that have not finished a request: their number, each address's share of them, and the
/// bytes of the bodies being read and of the answers being made and written. A connection past a limit has the oldest
/// unfinished one closed, and a body or answer that the budget has no room for has the slowest bodies and answers
/// closed; a body is refused if none is left to close. Safe on any thread.
class Intake {
public:
    using Clock = std::chrono::steady_clock;
    /// Closes one connection. It is called without the intake's lock, on any thread.
    using Close = std::function<void()>;

    class Place;
    class Made;

    explicit Intake(const Limits& limits, std::function<Clock::time_point()> clock = Clock::now);
    ~Intake();

    /// A new connection, which is waiting for its first request.
    Place Enter(std::string address, Close close);

    /// An answer of `bytes` that has been made and not yet taken by its connection. It takes its bytes of the budget,
    /// beyond it if no room can be made, until it is handed over; nothing can close it meanwhile.
    Made Hold(std::size_t bytes);
    /// Bytes that answers may take as they are made before they are handed over, waiting until some have gone when
    /// none is left. 0 once a stop is asked for.
    std::size_t RoomForAnswers(std::stop_token stop);

    /// Closes the oldest unfinished connection, as when the process has run out of descriptors.
    void CloseOldest();

    /// Gives what the bodies freed since the last tick back to the system, and summarises the warnings. Call it every
    /// second or so.
    void Tick();

private:
    struct Entry;
    using Entries = std::list<Entry>;

    /// With the lock held.
    void Evict(Entries::iterator entry, RepeatedWarning& warning, std::vector<Close>& closing);
    void CloseOldestOf(const std::string* address, RepeatedWarning& warning, std::vector<Close>& closing);
    bool MakeRoom(std::size_t bytes, std::vector<Close>& closing);
    void Finish(Entry& entry);
    void Release(Entry& entry);
    void Take(Entry& entry, std::size_t bytes);

    void Leave(Entries::iterator entry);
    void HandOver(std::size_t bytes);

    /// Gives back what a place or an answer holds of the intake when it goes, so that both move and end as a unique
    /// pointer does.
    template <typename Key, void (Intake::*GiveBack)(Key)>
    struct GivesBack {
        Key key{};
        void operator()(Intake* intake) const { (intake->*GiveBack)(key); }
    };

    const Limits limits_;
    const std::size_t connections_;
    const std::function<Clock::time_point()> clock_;
    std::mutex mutex_;
    Entries entries_;                                  ///< oldest request first
    std::unordered_map<std::string, int> unfinished_;  ///< by address
    std::size_t held_ = 0;                             ///< bytes of the budget
    std::size_t made_ = 0;                             ///< of those, by answers not yet handed over
    std::condition_variable_any handedOver_;
    std::size_t closing_ = 0;  ///< entries that have been told to close
    std::size_t freed_ = 0;    ///< bytes of the bodies that went since the last tick
    int givingBack_ = 0;       ///< ticks that still give the heaps' free pages back
    RepeatedWarning crowded_, addressCrowded_, budgetFull_;
};

/// A connection's place in the intake, for as long as it is open. An empty one does nothing.
class Intake::Place {
public:
    Place() = default;

    /// It waits for another request, which makes it the newest unfinished one of its address.
    void Begin();
    /// Takes `bytes` of the budget for the body. Answers false when the budget has no room and none can be made.
    bool Reserve(std::size_t bytes);
    /// `bytes` more of the request came in.
    void Progress(std::size_t bytes);
    /// The request is whole, so it is no longer closed for others; its body keeps its bytes until the answer.
    void Finish();
    /// The answer of `bytes` goes out, and the body's bytes go back. Until it has gone the answer takes its bytes of
    /// the budget, beyond it if no room can be made, and it may be closed for room as a body may.
    void Answer(std::size_t bytes);
    /// The answer has gone, and its bytes go back.
    void Sent();

private:
    friend class Intake;
    Place(Intake* intake, Entries::iterator entry) : intake_(intake, {entry}) {}
    Entries::iterator Slot() const { return intake_.get_deleter().key; }

    std::unique_ptr<Intake, GivesBack<Entries::iterator, &Intake::Leave>> intake_;
};

/// An answer's hold on the budget, until it is handed over to its connection. An empty one does nothing.
class Intake::Made {
public:
    Made() = default;

private:
    friend class Intake;
    Made(Intake* intake, std::size_t bytes) : intake_(intake, {bytes}) {}

    std::unique_ptr<Intake, GivesBack<std::size_t, &Intake::HandOver>> intake_;
};

}  // namespace kestrune::Server
