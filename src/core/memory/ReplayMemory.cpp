/*
 * Allocates both lanes' frame buffers at full size and resets the recording in place, so any index
 * below maxReplayCount stays valid before and after.
 */
#include "core/memory/ReplayMemory.h"

namespace kestrune {

PerLane<std::vector<VehicleReplay>> ReplayMemory::RecordLane{std::vector<VehicleReplay>(maxReplayCount),
                                                             std::vector<VehicleReplay>(maxReplayCount)};

void ReplayMemory::ClearAllReplayData() {
    for (const Lane lane : BothLanes) RecordLane[lane].assign(maxReplayCount, {});
    RecordTotalFrames = {};
    iReplay = 0;
    ReplayStatistics = {};
    ReplayFoul = {};
}

}  // namespace kestrune
