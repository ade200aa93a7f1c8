// Feeding the judge, and showing what it decides beside the strip.
#include <cmath>

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimeTicketData.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "race/timing/TreeLamps.h"

namespace kestrune {
namespace {

constexpr float StoppedSpeed = 5;

/// Once the player has finished and stopped, an opponent who is not home loses. A player who broke out first waits
/// for as long as he broke out by. A human opponent's figures are on their way, so he is judged by a packet that he
/// sent after that moment: one sent before it may be followed by his finish, and both slips must tell the same race.
void CheckForOpposingPlayerToFinishRace() {
    const Lane own = Memory::Lane;
    if (own == Lane::None || Memory::Winner != Lane::None || Memory::VehicleSpeed[own] >= StoppedSpeed) return;
    const Distance distance =
        TimingSystem::RaceDistance == Mark::EighthMile ? Distance::EighthMile : Distance::QuarterMile;
    const float time = FiguresOf(own).TimeAt(distance);
    if (time <= 0 || FiguresOf(Opposite(own)).TimeAt(distance) != 0) return;

    const double now = Rooms().Time();
    LaneTiming& ownLane = TimingSystem::Of(own);
    if (ownLane.opponentDue == 0) {
        const float breakout = FiguresOf(own).dialIn - time;
        if (ownLane.waitToReset == 0 && breakout > 0 && Memory::GameSubScreen != "License") {
            ownLane.waitToReset = now + breakout;
        }
        if (ownLane.waitToReset > now) return;
        ownLane.opponentDue = now;
    }
    const double heardAt = TimingSystem::Of(Opposite(own)).heardAt;
    if (heardAt > 0 && heardAt < ownLane.opponentDue) return;

    ownLane.waitToReset = 0;
    TimingSystem::Of(Opposite(own)).timedOut = true;
    FiguresOf(Opposite(own)).ClearMeasured();
    TimingSystem::Fouled(Opposite(own), FoulType::DidNotFinishRace);
}

void JudgeRecordedRun() {
    TimingSystem::race->ResetFouls();
    for (Lane lane : BothLanes) {
        Statistics::SetStatisticsFor(lane, Memory::ReplayStatistics[lane], Memory::ReplayFoul[lane]);
    }
    TimingSystem::race->DetermineWinner();
}

}  // namespace

void TimingSystem::Fouled(Lane lane, FoulType foul) {
    if (!race) return;
    race->Fouled(lane, foul);
    BuildTimeTicket();
}

void TimingSystem::CheckForRedLightForOpponent(Lane lane, float reaction) {
    if (reaction >= 0) return;
    Fouled(lane, FoulType::RedLight);
    TreeLamps::ShowPhase(lane, TreePhase::Red);
}

void TimingSystem::FollowRace() {
    if (!Memory::Replay) CheckForOpposingPlayerToFinishRace();
    CalculateTotalPackages();
    race->DetermineWinner();
    UpdateOpponentsSignDisplay();
    UpdateSignDisplaysOnWinnerChanged();
}

void TimingSystem::CalculateTotalPackages() {
    if (!Statistics::AtLeastOnePlayerFinishedTheRace(raceDistance_)) return;
    for (Lane lane : BothLanes) {
        if (Statistics::HasFinishedRace(lane)) TotalPackage::CalculateFor(lane);
    }
    canReStage = race->CanReStage();
}

/// A spectator sees both lanes' figures as they come; a racer his opponent's.
void TimingSystem::UpdateOpponentsSignDisplay() {
    const Lane opponent = Opposite(Memory::Lane);
    const bool opponentMoved = DidLaneStatisticsChange(opponent);
    for (Lane lane : BothLanes) {
        if (Memory::isSpectating || (opponentMoved && lane == opponent)) ShowFigures(lane);
    }
}

/// Reports one new figure a call.
bool TimingSystem::DidLaneStatisticsChange(Lane lane) {
    const float figures[] = {Statistics::GetReactionOf(lane), Statistics::GetSixtyFootTimeOf(lane),
                             Statistics::GetEighthMileTimeOf(lane), Statistics::GetQuarterMileTimeOf(lane)};
    for (size_t i = 0; i < std::size(figures); ++i) {
        const unsigned bit = 1u << i;
        if (figures[i] == 0 || (run_.opponentFiguresShown & bit)) continue;
        run_.opponentFiguresShown |= bit;
        if (i == 0) CheckForRedLightForOpponent(lane, figures[i]);
        return true;
    }
    return false;
}

void TimingSystem::UpdateSignDisplaysOnWinnerChanged() {
    if (Memory::Winner == run_.oldWinner) return;
    if (Memory::Replay) JudgeRecordedRun();
    run_.oldWinner = Memory::Winner;
    for (Lane lane : BothLanes) ShowFigures(lane);
}

void TimingSystem::ShowFigures(Lane lane) {
    BuildTimeTicket();
    if (Of(lane).sign) Of(lane).sign->UpdateSignDisplay();
}

void TimingSystem::BuildTimeTicket() {
    if (!instance) return;
    const TimeTicketData ticket = TimeTicketDetailed();
    for (Lane lane : BothLanes) {
        const LaneFixtures& board = instance->fixtures->lanes[lane];
        Write(board.slipLeft, "Left\n" + ticket.left);
        Write(board.slipCenter, "\n" + ticket.center + Memory::WinnerText);
        Write(board.slipRight, "Right\n" + ticket.right);
    }
}

void TimingSystem::DisplayDialIn() {
    if (IsDialInDisplayInit) return;
    const bool hidden = Options::RunHidesOpponentsTime();
    const bool dialled = !hidden && Options::RunCanBreakout();
    if (dialled && Memory::DialLeft <= 0 && Memory::DialRight <= 0) return;
    for (Lane lane : BothLanes) {
        Write(fixtures->lanes[lane].dialIn, hidden ? "----" : Format(dialled ? FiguresOf(lane).dialIn : 0, "0.00"));
    }
    IsDialInDisplayInit = !dialled || (Memory::DialLeft > 0 && Memory::DialRight > 0);
}

/// One lamp runs up the winner's twelve, two lamps to each count.
void TimingSystem::DisplayWinRunningLights() {
    float& count = run_.winFlareCount;
    if (count > (Memory::LockedCar ? 1.5f : 6.5f)) {
        count = 0;
    } else if (Memory::LockedCar) {
        count += Time::Delta() * 0.75f;
    }
    if (Memory::Winner == Lane::None) return;

    count += Time::Delta() * 2.5f;
    const int lit = std::min(static_cast<int>(std::ceil(count * 2)), 12) - 1;
    for (Lane lane : BothLanes) {
        for (int i = 0; i < 12; ++i) SetLit(fixtures->lanes[lane].winFlares[i], lane == Memory::Winner && i == lit);
    }
}

}  // namespace kestrune
