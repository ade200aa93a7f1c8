#include "platform/scene/Scheduler.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

struct Entry {
    Handle<Component> owner;
    Routine routine;
    double due = 0;
    int64_t since = 0;  ///< the frame in which the wait began
    bool stopped = false;

    bool Live() const { return !stopped && owner; }
};

// By id, which is starting order. Never destroyed: a waiting routine may refer to other statics.
auto& entries = *new std::map<long, Entry>;
long lastId = 0;

void Resume(Entry& entry) {
    const Wait* wait = nullptr;
    Shielded(entry.owner->ClassName(), [&] { wait = entry.routine.Resume(); });
    if (!wait) {
        entry.stopped = true;
        return;
    }
    entry.due = Time::Now() + wait->seconds;
    entry.since = Time::FrameCount();
}

void ResumeWhere(bool (*isDue)(const Entry&)) {
    const long last = lastId;
    for (auto& [id, entry] : entries)
        if (id <= last && entry.Live() && isDue(entry)) Resume(entry);
    std::erase_if(entries, [](const auto& item) { return !item.second.Live(); });
}

}  // namespace

bool Task::Running() const {
    const auto found = entries.find(id_);
    return found != entries.end() && found->second.Live();
}

Task Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Alive()) return {};
    const long id = ++lastId;
    Resume(entries.emplace(id, Entry{&owner, std::move(routine)}).first->second);
    return Task(id);
}

void Scheduler::ResumeTimed() {
    ResumeWhere([](const Entry& entry) {
        constexpr double Slack = 1e-6;  // sums of frame times fall just short of round figures
        return entry.since < Time::FrameCount() && Time::Now() + Slack >= entry.due;
    });
}

}  // namespace kestrune
