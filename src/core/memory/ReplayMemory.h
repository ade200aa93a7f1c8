#pragma once

#include <array>
#include <string>
#include <vector>

#include "accounts/GUILabel.h"
#include "core/RaceTypes.h"
#include "core/VehicleReplay.h"
#include "race/timing/TimingStatistics.h"

namespace kestrune {

enum class RoomType : int;

/// The recording of the last race, and what a spectator watches.
struct ReplayMemory {
    static constexpr int maxReplayCount = 14000;  ///< frames for each lane

    static inline bool Replay = false;  ///< the race scene plays the recording
    static inline bool Record = false;  ///< this run may be recorded
    static inline bool isReplayRecording = false;
    static inline bool Recording = false;
    static inline float RecordTime = 0;
    static inline int iReplay = 0;                          ///< the frame being recorded or played
    static PerLane<std::vector<VehicleReplay>> RecordLane;  ///< always maxReplayCount frames
    static inline PerLane<int> RecordTotalFrames;
    static inline PerLane<TimingStatistics> ReplayStatistics;
    static inline PerLane<FoulType> ReplayFoul;
    static inline std::vector<GUILabel> ReplayTimeTicketSlipDetailed, ReplayTimeTicketSlipSimple;
    static inline bool DisplayReplayTimeTicket = false;
    static inline int ReplayCamera = 5;  ///< 1 to 5

    static inline bool isSpectating = true;
    static inline int SpectatorCamera = 1;
    static inline PerLane<std::string> RacerName;
    static inline PerLane<Vec3> LanePositionSpectatorView;
    static inline bool pinSearch = false;
    static inline std::array<std::string, 4> customPinStringArray;  ///< the PIN being typed; "-" for no digit
    static inline std::array<int, 4> pinArray{};
    static inline RoomType raceTypeSelection{};         ///< what the spectator's browser lists; at first, practice
    static inline std::string raceTypeSelectionLegacy;  ///< the same as one letter
    static inline int spectatorRaceType = 0;
    static inline std::string newTitle = "Select Race Type";
    static inline std::string vehicleInformationDisplay;
    static inline bool dRearTires = false, dFrontTires = false, dHorsePower = false, dBoostType = false,
                       dEngineBlock = false, dWheelieBar = false;

    static void ClearAllReplayData();

    // Each lane by name
    static constexpr std::vector<VehicleReplay>&RecordLeftLane = RecordLane.left, &RecordRightLane = RecordLane.right;
    static constexpr int &RecordLeftLaneTotalFrames = RecordTotalFrames.left,
                         &RecordRightLaneTotalFrames = RecordTotalFrames.right;
    static constexpr TimingStatistics &ReplayStatisticsLeft = ReplayStatistics.left,
                                      &ReplayStatisticsRight = ReplayStatistics.right;
    static constexpr FoulType &ReplayFoulLeft = ReplayFoul.left, &ReplayFoulRight = ReplayFoul.right;
    static constexpr std::string &CompetitorNameLeft = RacerName.left, &CompetitorNameRight = RacerName.right;
};

}  // namespace kestrune
