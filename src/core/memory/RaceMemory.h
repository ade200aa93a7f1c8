#pragma once

#include <array>
#include <string>
#include <vector>

#include "carbuild/ExtendedVehicleID.h"
#include "core/CareerOpponent.h"
#include "core/RaceTypes.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace kestrune {

class Vehicle;

/// The set-up of the next or running race.
struct RaceMemory {
    static inline kestrune::Lane Lane = kestrune::Lane::Left;  ///< the player's
    static inline TreeType TreeIndex = TreeType::Sportsman, TestTreeIndex = TreeType::Sportsman;
    static inline int TrackIndex = 1, TestTrackIndex = 1;  ///< 1 and 2 are the strips; any other is the street
    static inline bool Track = true, City = false;
    static inline bool freeRoam = false;
    static inline Distance testTuneDistance = Distance::QuarterMile;
    static inline std::string BattleSetup = "00110001----";  ///< the grudge settings
    static inline int grudgeMoney = 0;
    static inline std::string roomName;
    static inline bool IsHost = true;
    static inline int MaxCarCount = 2;
    static inline bool LockedCar = true;  ///< the player's car is held until the race starts
    static inline float TimeCheck = 4;    ///< seconds, counting down
    static inline float CityTimer = 0;
    static inline PerLane<float> Dial;  ///< seconds; 0 for none
    static inline bool ListRacing = false;
    static inline bool BigWheelInstantGreen = true;
    static inline int WinStreak = 0;

    // The opponent
    static inline float CompetitorDial = 9.99f, DialSettingCompetitor = 10;
    static inline float ComputerLightAdjust = 0;  ///< seconds added to the computer's reaction
    static inline int CareerOpponentID = 0;
    static inline std::string CompetitorName;
    static inline int CompetitorClass = 0;
    static inline std::string CompetitorSideWindow, CompetitorRearWindow;
    static inline std::string CompetitorVehicleID;
    static inline ExtendedVehicleID CompetitorVehicleExtendedID;
    static inline std::string CompetitorPaintID =
        "0549004700000010001000100010000000990796001000100010001000000100079500100010001000100000009907960010"
        "001000100010000001000795001000100010001000000099079600100010001000100000010007950";
    static inline int maxComputerOpponentIndexWithRecordedRuns = 0;
    static inline bool lastComputerOpponentHadRecordedData = false;

    // The cars
    static inline std::array<Handle<Vehicle>, 2> vehicle;  ///< the player's, then the computer's
    static inline PerLane<std::string> LaneVehicleID;
    static inline PerLane<Vec3> LanePosition;
    static inline float vehicleDrag = 0;
    static inline std::array<float, 5> ShiftRPMList{-1, -1, -1, -1, -1};  ///< of the player's run; -1 for no shift

    // The room lists
    static inline bool HeadsUpSteelBodyOnly = false;
    static inline bool ShowAllRaces = true, ShowOpenOnly = false, ShowPinFilterList = false;
    static inline int RaceCount = 0;
    /// Players in each mode.
    static inline int TandTCount = 0, ComputerCount = 0, LicenseCount = 0, CareerCount = 0, BracketCount = 0,
                      BigWheelRacingCount = 0, HeadsUpCount = 0, IndexCount = 0, DragRadial = 0, BattleCount = 0,
                      CustomTournamentCount = 0;

    // The career ladder, by display names. The first place of each round stands for the player's side.
    static inline int RoundNumber = 1;
    static inline std::vector<std::string> Round1, Round2, Round3;
    static inline std::string Round4;
    static inline bool CalculateRounds = false;  ///< a request to draw a new ladder

    static std::vector<CareerOpponent> RetrieveAllOpponentNames();
    static void InitRoundsAndRenameOpponentsToAccountForSpaces(const std::vector<CareerOpponent>& opponents);
    static void RandomizeCareerRounds();
    static std::vector<std::string>& RandomizeArray(std::vector<std::string>& names);

    // Each lane by name
    static constexpr float &DialLeft = Dial.left, &DialRight = Dial.right;
    static constexpr std::string &leftVehicleID = LaneVehicleID.left, &rightVehicleID = LaneVehicleID.right;
    static constexpr Vec3 &leftLanePosition = LanePosition.left, &rightLanePosition = LanePosition.right;
};

/// The figures of the last run, in seconds and miles per hour, and the player's records.
struct ResultMemory {
    static inline PerLane<float> Reaction, SixtyFootTime, ETEight, MPHEight, ET, MPH;
    static inline PerLane<double> RawReaction;  ///< not truncated
    static inline PerLane<float> OverUnder;     ///< elapsed time minus dial-in
    static inline PerLane<float> TotalPackage;
    static inline PerLane<float> VehicleSpeed;
    static inline std::string FinishMargin, WinnerText, AnalysisText;
    static inline kestrune::Lane Winner = kestrune::Lane::None;

    static inline int TotalWins = 0, TotalWinsOld = 0;
    static inline int TournamentWins = 0, TournamentWinsOld = 0;
    static inline float LowET = 99.99f, LowETOld = 99.99f;
    static inline int TopMPH = 0, TopMPHOld = 0;
    /// Each with the copy last uploaded.
    static inline int TheListNumber = 0, TheListNumberOld = 0, QualifyingNumber = 0, QualifyingNumberOld = 0;

    // Each lane by name
    static constexpr float &ReactionLeft = Reaction.left, &ReactionRight = Reaction.right;
    static constexpr double &RawReactionLeft = RawReaction.left, &RawReactionRight = RawReaction.right;
    static constexpr float &SixtyFootLeftTime = SixtyFootTime.left, &SixtyFootRightTime = SixtyFootTime.right;
    static constexpr float &ETLeftEight = ETEight.left, &ETRightEight = ETEight.right;
    static constexpr float &MPHLeftEight = MPHEight.left, &MPHRightEight = MPHEight.right;
    static constexpr float &ETLeft = ET.left, &ETRight = ET.right;
    static constexpr float &MPHLeft = MPH.left, &MPHRight = MPH.right;
    static constexpr float &LeftLaneOverUnder = OverUnder.left, &RightLaneOverUnder = OverUnder.right;
    static constexpr float &LeftLaneTotalPackage = TotalPackage.left, &RightLaneTotalPackage = TotalPackage.right;
    static constexpr float &VehicleSpeedLeft = VehicleSpeed.left, &VehicleSpeedRight = VehicleSpeed.right;
};

}  // namespace kestrune
