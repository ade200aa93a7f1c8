#pragma once

#include <string>

#include "core/Lane.h"
#include "core/RaceTypes.h"
#include "race/timing/TimingStatistics.h"

namespace kestrune {

/// The reaction time of a car that left before its tree had started.
inline constexpr float LeftWithoutTree = -9.999f;

/// Cuts a figure to four decimals. Race figures are never rounded.
float TruncateTime(double seconds);

/// One lane's figures of the current run, as they lie in `Memory`.
struct LaneFigures {
    float& dialIn;
    float& reaction;
    float& sixtyFoot;
    float& eighthTime;
    float& eighthSpeed;
    float& quarterTime;
    float& quarterSpeed;
    float& offDial;
    float& package;

    float& TimeAt(Distance distance) const { return distance == Distance::EighthMile ? eighthTime : quarterTime; }
    float& SpeedAt(Distance distance) const { return distance == Distance::EighthMile ? eighthSpeed : quarterSpeed; }
    /// Zeroes all but the dial-in.
    void ClearMeasured() const;
};

/// Any lane but the left one gives the right lane's figures.
LaneFigures FiguresOf(Lane lane);

/// Read access to the figures of the current run. `Lane::None` reads as 0.
namespace Statistics {

using kestrune::TimingStatistics;

float GetDialInOf(Lane lane);
float GetReactionOf(Lane lane);
float GetSixtyFootTimeOf(Lane lane);
float GetEighthMileTimeOf(Lane lane);
float GetEighthMileMPHOf(Lane lane);
float GetQuarterMileTimeOf(Lane lane);
float GetQuarterMileMPHOf(Lane lane);
float GetOffDialOf(Lane lane);
float GetTotalPackageOf(Lane lane);
/// At the distance of the run.
float GetElapsedTimeOf(Lane lane);
float GetFinalSpeedOf(Lane lane);
/// By how much the lane reached the line first, or dashes when it did not.
std::string GetFinishMarginOf(Lane lane);

TimingStatistics GetTimingStatisticsOf(Lane lane);
/// Writes a stored run back and hands its foul to the judge.
void SetStatisticsFor(Lane lane, const TimingStatistics& stats, FoulType foul);

bool HasFinishedRace(Lane lane);
bool BothHaveFinishedRace();
bool AtLeastOnePlayerFinishedTheRace(Distance distance);
bool LeftBefore3rdAmberBulb(Lane lane);

/// A winner is decided, and it is the player's lane, or the other one.
bool PlayerWon();
bool PlayerLost();

}  // namespace Statistics

/// How close a lane came to a perfect run: its distance from the dial-in plus its distance from the green.
namespace TotalPackage {

struct PackageInfo {
    float OffDial = 0;
    float TotalPackage = 0;
};

PackageInfo CalculatePackage(float dialIn, float time, float reaction);
/// Stores the lane's off dial and package, and reports a breakout.
void CalculateFor(Lane lane);

}  // namespace TotalPackage
}  // namespace kestrune
