#include "race/timing/SyncTree.h"

#include <cmath>

#include "core/Memory.h"
#include "platform/base/Log.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimingSystem.h"

namespace kestrune {
namespace {

constexpr char StartTimeKey[] = "st";

}  // namespace

void SyncTree::StartTree(double clock) {
    if (startTimer || !Rooms().IsMaster()) return;
    startTimer = true;
    // A car that staged again must wait for the new time, not start on the old one.
    startTime = 0;
    Rooms().SetProperties({{StartTimeKey, clock + Random::Float(0.5f, 1.5f)}});
    TimingSystem::instance->treeSynced = true;
}

void SyncTree::Reset() {
    startTimer = false;
    startTime = firstStartTime = 0;
}

void SyncTree::OnRoomPropertiesChanged(const RoomProperties& changed) {
    const std::optional<double> start = changed.Get<double>(StartTimeKey);
    if (!start || !std::isfinite(*start) || !TimingSystem::instance) return;
    Log::Info("(st) startTime: {} at {}", *start, Rooms().Time());
    startTime = *start;
    if (firstStartTime == 0) firstStartTime = startTime;
    TimingSystem::instance->treeSynced = true;
}

void SyncTree::OnRoomServicePlayerConnected(const RoomPlayer&) {
    if (TimingSystem::instance) TimingSystem::instance->IsDialInDisplayInit = false;
}

void SyncTree::OnRoomServicePlayerDisconnected(const RoomPlayer&) {
    const Lane opponent = Opposite(Memory::Lane);
    // Nothing more will come from him, so the timing no longer waits for his packets.
    TimingSystem::Of(opponent).heardAt = 0;
    if (!TimingSystem::instance || Statistics::GetReactionOf(opponent) != 0) return;
    Memory::Dial[opponent] = 0;
    TimingSystem::instance->IsDialInDisplayInit = false;
}

}  // namespace kestrune
