#include "server/http/Intake.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Heap.h"
#include "platform/base/Log.h"

namespace kestrune::Server {
namespace {

using namespace std::chrono_literals;

/// Descriptors that the database, the log, the rooms' sockets and the mail keep beside the connections.
constexpr rlim_t SpareDescriptors = 64;
/// A body in its first second is closed for room only when no older one is left, so that a burst of honest uploads
/// closes none of its own members while something else can go. Spared altogether, young bodies that each declared
/// 4 MB and sent a byte, 256 new ones a second, kept the budget full and three logins in four were refused.
constexpr auto Grace = 1s;
/// The speed of a body is what it sent over about the last second.
constexpr double MemorySeconds = 1;
/// Bytes of bodies freed in a tick after which the heaps give their free pages back. A body too small for pages of its
/// own stays in a heap when it goes, where the free space between the blocks still in use would otherwise be kept.
constexpr std::size_t GiveBackAfter = 1 << 20;

/// The option's number, but never more than the descriptors allow: past them a connection cannot be taken at all,
/// and the oldest unfinished ones would not be closed to make room.
std::size_t ConnectionsOf(const Limits& limits) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const rlim_t most = std::min<rlim_t>(descriptors.rlim_cur, 1 << 20);
    const std::size_t allowed = std::max<rlim_t>(most, 2 * SpareDescriptors) - SpareDescriptors;
    if (limits.connections <= 0) return allowed;
    if (static_cast<std::size_t>(limits.connections) > allowed)
        Log::Warning("[http] {} connections were asked for, but the descriptor limit of {} leaves room for {}",
                     limits.connections, most, allowed);
    return std::min<std::size_t>(limits.connections, allowed);
}

double Seconds(Intake::Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void CloseAll(const std::vector<Intake::Close>& closing) {
    for (const Intake::Close& close : closing) close();
}

}  // namespace

struct Intake::Entry {
    std::string address;
    Close close;
    bool unfinished = true;
    bool answering = false;
    bool closing = false;
    std::size_t bytes = 0;  ///< of the budget, from the body's header until its answer, and then the answer's
    Clock::time_point reservedAt;
    double rate = 0;  ///< bytes a second, as it was when the body was last heard or the answer last taken
    Clock::time_point heardAt;

    double RateAt(Clock::time_point now) const { return rate * std::exp(-Seconds(now - heardAt) / MemorySeconds); }
    bool MayBeClosedForRoom() const { return (unfinished || answering) && bytes > 0; }
    bool IsYoung(Clock::time_point now) const { return now - reservedAt < Grace; }
};

Intake::Intake(const Limits& limits, std::function<Clock::time_point()> clock)
    : limits_(limits),
      connections_(ConnectionsOf(limits)),
      clock_(std::move(clock)),
      crowded_(
          fmt::format("[http] At the limit of {} connections: closing the oldest unfinished requests", connections_),
          clock_),
      addressCrowded_(fmt::format("[http] An address is at the limit of {} unfinished requests: closing the oldest "
                                  "of them",
                                  limits.unfinishedPerAddress),
                      clock_),
      budgetFull_(fmt::format("[http] Request bodies and answers fill their {} MB: closing the slowest, or refusing "
                              "the newest body",
                              limits.bodyBytes >> 20),
                  clock_) {}

Intake::~Intake() = default;

Intake::Place Intake::Enter(std::string address, Close close) {
    std::vector<Close> closing;
    Entries::iterator entry;
    {
        const std::scoped_lock lock(mutex_);
        entry = entries_.insert(entries_.end(), Entry{.address = std::move(address), .close = std::move(close)});
        ++unfinished_[entry->address];
        if (entries_.size() - closing_ > connections_) CloseOldestOf(nullptr, crowded_, closing);
        if (unfinished_[entry->address] > limits_.unfinishedPerAddress)
            CloseOldestOf(&entry->address, addressCrowded_, closing);
    }
    CloseAll(closing);
    return {this, entry};
}

Intake::Made Intake::Hold(std::size_t bytes) {
    std::vector<Close> closing;
    {
        const std::scoped_lock lock(mutex_);
        bytes = std::min(bytes, limits_.bodyBytes);
        MakeRoom(bytes, closing);
        held_ += bytes;
        made_ += bytes;
    }
    CloseAll(closing);
    return {this, bytes};
}

std::size_t Intake::RoomForAnswers(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    handedOver_.wait(lock, stop, [this] { return made_ < limits_.bodyBytes; });
    return stop.stop_requested() ? 0 : limits_.bodyBytes - made_;
}

void Intake::HandOver(std::size_t bytes) {
    {
        const std::scoped_lock lock(mutex_);
        held_ -= bytes;
        made_ -= bytes;
    }
    handedOver_.notify_all();
}

void Intake::CloseOldest() {
    std::vector<Close> closing;
    {
        const std::scoped_lock lock(mutex_);
        CloseOldestOf(nullptr, crowded_, closing);
    }
    CloseAll(closing);
}

void Intake::Tick() {
    bool giveBack = false;
    {
        const std::scoped_lock lock(mutex_);
        // Again at the next tick: a body is counted as freed a moment before it is.
        if (std::exchange(freed_, 0) >= GiveBackAfter) givingBack_ = 2;
        giveBack = givingBack_ > 0;
        givingBack_ -= giveBack;
    }
    if (giveBack) Heap::GiveBackFreePages();
    for (RepeatedWarning* warning : {&crowded_, &addressCrowded_, &budgetFull_}) warning->Summarise();
}

/// Its bytes go back at once: it has nothing more to read, and what it read goes with its connection.
void Intake::Evict(Entries::iterator entry, RepeatedWarning& warning, std::vector<Close>& closing) {
    Finish(*entry);
    Release(*entry);
    entry->closing = true;
    ++closing_;
    closing.push_back(entry->close);
    warning.Raise();
}

void Intake::CloseOldestOf(const std::string* address, RepeatedWarning& warning, std::vector<Close>& closing) {
    const auto oldest = std::ranges::find_if(entries_, [address](const Entry& entry) {
        return entry.unfinished && (!address || entry.address == *address);
    });
    if (oldest != entries_.end()) Evict(oldest, warning, closing);
}

bool Intake::MakeRoom(std::size_t bytes, std::vector<Close>& closing) {
    const Clock::time_point now = clock_();
    while (held_ + bytes > limits_.bodyBytes) {
        // The young last, and among equals the slowest.
        const auto rank = [now](const Entry& entry) { return std::pair(entry.IsYoung(now), entry.RateAt(now)); };
        auto slowest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->MayBeClosedForRoom() && (slowest == entries_.end() || rank(*entry) < rank(*slowest)))
                slowest = entry;
        }
        if (slowest == entries_.end()) {
            budgetFull_.Raise();
            return false;
        }
        Evict(slowest, budgetFull_, closing);
    }
    return true;
}

void Intake::Finish(Entry& entry) {
    if (entry.unfinished && --unfinished_[entry.address] == 0) unfinished_.erase(entry.address);
    entry.unfinished = false;
}

void Intake::Release(Entry& entry) {
    entry.answering = false;
    held_ -= entry.bytes;
    freed_ += std::exchange(entry.bytes, 0);
}

void Intake::Take(Entry& entry, std::size_t bytes) {
    held_ += bytes;
    entry.bytes = bytes;
    entry.rate = 0;
    entry.reservedAt = entry.heardAt = clock_();
}

void Intake::Leave(Entries::iterator entry) {
    const std::scoped_lock lock(mutex_);
    Finish(*entry);
    Release(*entry);
    if (entry->closing) --closing_;
    entries_.erase(entry);
}

void Intake::Place::Begin() {
    if (!intake_) return;
    std::vector<Close> closing;
    {
        Intake& intake = *intake_;
        const std::scoped_lock lock(intake.mutex_);
        Entry& entry = *Slot();
        if (entry.closing) return;
        if (!entry.unfinished) ++intake.unfinished_[entry.address];
        entry.unfinished = true;
        intake.entries_.splice(intake.entries_.end(), intake.entries_, Slot());
        if (intake.unfinished_[entry.address] > intake.limits_.unfinishedPerAddress)
            intake.CloseOldestOf(&entry.address, intake.addressCrowded_, closing);
    }
    CloseAll(closing);
}

bool Intake::Place::Reserve(std::size_t bytes) {
    if (!intake_) return false;
    std::vector<Close> closing;
    bool room = false;
    {
        Intake& intake = *intake_;
        const std::scoped_lock lock(intake.mutex_);
        bytes = std::min(bytes, intake.limits_.bodyBytes);  // so that a budget smaller than a body still takes it alone
        room = !Slot()->closing && intake.MakeRoom(bytes, closing);
        if (room) intake.Take(*Slot(), bytes);
    }
    CloseAll(closing);
    return room;
}

void Intake::Place::Progress(std::size_t bytes) {
    if (!intake_) return;
    const std::scoped_lock lock(intake_->mutex_);
    Entry& entry = *Slot();
    const Clock::time_point now = intake_->clock_();
    entry.rate = entry.RateAt(now) + static_cast<double>(bytes) / MemorySeconds;
    entry.heardAt = now;
}

void Intake::Place::Finish() {
    if (!intake_) return;
    const std::scoped_lock lock(intake_->mutex_);
    intake_->Finish(*Slot());
}

void Intake::Place::Answer(std::size_t bytes) {
    if (!intake_) return;
    std::vector<Close> closing;
    {
        Intake& intake = *intake_;
        const std::scoped_lock lock(intake.mutex_);
        intake.Finish(*Slot());
        intake.Release(*Slot());
        if (Slot()->closing) return;
        // It is sent even without room: what it answers has been done.
        bytes = std::min(bytes, intake.limits_.bodyBytes);
        intake.MakeRoom(bytes, closing);
        intake.Take(*Slot(), bytes);
        Slot()->answering = true;
    }
    CloseAll(closing);
}

void Intake::Place::Sent() {
    if (!intake_) return;
    const std::scoped_lock lock(intake_->mutex_);
    intake_->Release(*Slot());
}

}  // namespace kestrune::Server
