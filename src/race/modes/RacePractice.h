#pragma once

#include "core/Memory.h"
#include "online/rooms/RoomTypes.h"

namespace kestrune {

/// The set-up of a test-and-tune run, in full, and of a race against the computer.
class RacePractice : public Component {
public:
    /// The right lane three times in seven.
    static Lane GenerateRandomLane();

private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    void DrawLeftPanelTestAndTuneOptions(Gui& gui);
    void StartTestRun(Lane lane) const;

    Location trackIndex_ = static_cast<Location>(Memory::TestTrackIndex);
    TreeType treeIndex_ = Memory::TestTreeIndex;
};

/// Test and tune with a single button.
class RacePracticeBasic : public Component {
private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
