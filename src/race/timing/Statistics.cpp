/*
 * Gives access to the race figures of both lanes, which lie in `Memory` by lane, and works out how
 * close each came to its dial-in. `FiguresOf` binds references to one lane's figures, so reading
 * through it gives the current values and writing through it changes the race. The getters add the
 * rule that no lane reads as 0, and a whole run can be taken out and written back through the
 * statistics record. `CalculateFor` builds on the dial-in, time and reaction, so these must be in
 * place before it is called.
 */
#include "race/timing/Statistics.h"

#include <cmath>

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"

namespace kestrune {
namespace {

constexpr float ThirdAmberReaction = -1.5f;

// The figure has been read by the time this runs; for `Lane::None` it is the right lane's and is
// dropped here.
float OrZero(Lane lane, float figure) { return lane == Lane::None ? 0 : figure; }

}  // namespace

// Cuts towards zero on both sides, so 9.87659 becomes 9.8765 and -0.00005 becomes 0. The work is
// done in double, before narrowing.
float TruncateTime(double seconds) { return static_cast<float>(std::trunc(seconds * 10000) / 10000); }

// Can be const because the members are references: the binding is fixed, the floats behind it are
// not.
void LaneFigures::ClearMeasured() const {
    reaction = sixtyFoot = eighthTime = eighthSpeed = quarterTime = quarterSpeed = offDial = package = 0;
}

LaneFigures FiguresOf(Lane lane) {
    // Must follow the order of the members in `LaneFigures`. All are floats, so the compiler would
    // accept a swap.
    return {Memory::Dial[lane],    Memory::Reaction[lane],  Memory::SixtyFootTime[lane],
            Memory::ETEight[lane], Memory::MPHEight[lane],  Memory::ET[lane],
            Memory::MPH[lane],     Memory::OverUnder[lane], Memory::TotalPackage[lane]};
}

namespace Statistics {

float GetDialInOf(Lane lane) { return OrZero(lane, FiguresOf(lane).dialIn); }
float GetReactionOf(Lane lane) { return OrZero(lane, FiguresOf(lane).reaction); }
float GetSixtyFootTimeOf(Lane lane) { return OrZero(lane, FiguresOf(lane).sixtyFoot); }
float GetEighthMileTimeOf(Lane lane) { return OrZero(lane, FiguresOf(lane).eighthTime); }
float GetEighthMileMPHOf(Lane lane) { return OrZero(lane, FiguresOf(lane).eighthSpeed); }
float GetQuarterMileTimeOf(Lane lane) { return OrZero(lane, FiguresOf(lane).quarterTime); }
float GetQuarterMileMPHOf(Lane lane) { return OrZero(lane, FiguresOf(lane).quarterSpeed); }
float GetOffDialOf(Lane lane) { return OrZero(lane, FiguresOf(lane).offDial); }
float GetTotalPackageOf(Lane lane) { return OrZero(lane, FiguresOf(lane).package); }
float GetElapsedTimeOf(Lane lane) { return OrZero(lane, FiguresOf(lane).TimeAt(Options::DistanceOfRun())); }
float GetFinalSpeedOf(Lane lane) { return OrZero(lane, FiguresOf(lane).SpeedAt(Options::DistanceOfRun())); }

std::string GetFinishMarginOf(Lane lane) {
    // Off dial plus reaction stands for the arrival at the line. With 0.05 + 0.03 on the left and
    // 0.02 + 0.10 on the right, the left lane's margin is 0.0400 and the right one gets dashes. A
    // tie gives both 0.0000.
    const auto arrival = [](Lane of) { return GetOffDialOf(of) + GetReactionOf(of); };
    const float margin = arrival(Opposite(lane)) - arrival(lane);
    return margin < 0 ? "-----" : Format(margin, "0.0000");
}

TimingStatistics GetTimingStatisticsOf(Lane lane) {
    return {lane,
            GetDialInOf(lane),
            GetReactionOf(lane),
            GetSixtyFootTimeOf(lane),
            GetEighthMileTimeOf(lane),
            GetEighthMileMPHOf(lane),
            GetQuarterMileTimeOf(lane),
            GetQuarterMileMPHOf(lane),
            GetOffDialOf(lane),
            GetTotalPackageOf(lane),
            GetFinishMarginOf(lane)};
}

void SetStatisticsFor(Lane lane, const TimingStatistics& stats, FoulType foul) {
    if (lane == Lane::None) return;
    const LaneFigures figures = FiguresOf(lane);
    figures.dialIn = stats.DialIn;
    figures.reaction = stats.ReactionTime;
    figures.sixtyFoot = stats.SixtyFootTime;
    figures.eighthTime = stats.EighthMileTime;
    figures.eighthSpeed = stats.EighthMileMPH;
    figures.quarterTime = stats.QuarterMileTime;
    figures.quarterSpeed = stats.QuarterMileMPH;
    figures.offDial = stats.OffDial;
    figures.package = stats.Package;
    // One value for the race, not one per lane: when both lanes are written back, the later call's
    // margin stays.
    Memory::FinishMargin = stats.FinishMargin;
    // Comes last, when the lane's figures are complete. `race` must exist by then.
    TimingSystem::race->Fouled(lane, foul);
}

bool HasFinishedRace(Lane lane) { return FiguresOf(lane).TimeAt(Options::DistanceOfRun()) > 0; }
bool BothHaveFinishedRace() { return HasFinishedRace(Lane::Left) && HasFinishedRace(Lane::Right); }

bool AtLeastOnePlayerFinishedTheRace(Distance distance) {
    return FiguresOf(Lane::Left).TimeAt(distance) > 0 || FiguresOf(Lane::Right).TimeAt(distance) > 0;
}

// Exactly -1.5 does not count, while `LeftWithoutTree` does.
bool LeftBefore3rdAmberBulb(Lane lane) { return FiguresOf(lane).reaction < ThirdAmberReaction; }

// Both this and `PlayerLost` are false until a winner is decided, so neither is the plain opposite
// of the other.
bool PlayerWon() { return Memory::Winner != Lane::None && Memory::Winner == Memory::Lane; }
bool PlayerLost() { return Memory::Winner != Lane::None && Memory::Winner == Opposite(Memory::Lane); }

}  // namespace Statistics

namespace TotalPackage {

PackageInfo CalculatePackage(float dialIn, float time, float reaction) {
    // A dial-in of 9.5, a time of 9.25 and a reaction of 0.125 give an off dial of -0.25 and a
    // package of 0.375. The sign survives in the off dial only.
    const float offDial = TruncateTime(time - dialIn);
    return {offDial, std::abs(offDial) + std::abs(reaction)};
}

void CalculateFor(Lane lane) {
    if (lane == Lane::None) return;
    const LaneFigures figures = FiguresOf(lane);
    // Without breakouts the dial-in counts as 0, so the off dial is the whole elapsed time and
    // cannot turn negative.
    const float dialIn = Options::CanBreakout() ? figures.dialIn : 0;
    const PackageInfo info = CalculatePackage(dialIn, figures.TimeAt(Options::Distance()), figures.reaction);
    figures.offDial = info.OffDial;
    figures.package = info.TotalPackage;
    // A time that is still 0 would come out as minus the dial-in and count as a breakout, so call
    // this only once the lane has finished.
    if (info.OffDial < 0) TimingSystem::Fouled(lane, FoulType::Breakout);
}

}  // namespace TotalPackage
}  // namespace kestrune
