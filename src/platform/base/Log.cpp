#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace kestrune::Log {
namespace {

constexpr const char* LevelNames[] = {"info", "warning", "error", "defect"};

// Never destroyed, so that the destructors of other statics may still log.
std::recursive_mutex& mutex = *new std::recursive_mutex;
Sink& currentSink = *new Sink;
std::atomic<int> defects;

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Defect) ++defects;
    const std::scoped_lock lock(mutex);
    if (currentSink) return currentSink(level, message);
    const std::string line = fmt::format("[{}] {}\n", LevelNames[static_cast<int>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

int DefectCount() { return defects; }

}  // namespace kestrune::Log
