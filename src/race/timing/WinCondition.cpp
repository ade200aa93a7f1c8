/*
 * Holds a run's verdict and the fouls behind it. DetermineWinner asks the concrete judge until it
 * answers, then publishes the result in Memory and stops asking. A foul or a new run opens the
 * question again.
 */
#include "race/timing/WinCondition.h"

#include <algorithm>
#include <stdexcept>

#include "core/Memory.h"
#include "race/timing/Options.h"
#include "race/timing/SoloJudge.h"
#include "race/timing/TwoLaneJudge.h"

namespace kestrune {

void IWinCondition::DetermineWinner() {
    if (winnerDetermined_) return;
    if (std::optional<Verdict> verdict = UpdateWinner()) SetWinner(std::move(*verdict));
}

void IWinCondition::SetWinner(Verdict verdict) {
    winnerDetermined_ = true;
    Memory::Winner = verdict.winner;
    Memory::AnalysisText = std::move(verdict.text.analysis);
    Memory::WinnerText = std::move(verdict.text.winner);
}

void IWinCondition::Fouled(Lane lane, FoulType foul) {
    if (lane == Lane::None) throw std::invalid_argument("Invalid Lane");
    // Reopened even for a foul that this judge does not count.
    winnerDetermined_ = false;
    // A milder foul that comes later never replaces a worse one.
    if (Counts(foul)) fouls_[lane] = std::max(fouls_[lane], foul);
}

void IWinCondition::ResetFouls() {
    // The last run's winner and texts stay in Memory until the next verdict.
    winnerDetermined_ = false;
    fouls_ = {};
    OnNewRun();
}

std::unique_ptr<IWinCondition> DetermineRaceType() {
    if (Options::OnlyOneRacer()) return MakeSoloJudge();
    const RaceKind kind = Options::CanBreakout()          ? RaceKind::Bracket
                          : Options::HidesOpponentsTime() ? RaceKind::NoTime
                                                          : RaceKind::HeadsUp;
    return std::make_unique<TwoLaneJudge>(kind, Options::Distance());
}

}  // namespace kestrune
