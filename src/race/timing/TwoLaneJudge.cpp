#include "race/timing/TwoLaneJudge.h"

#include <cmath>
#include <stdexcept>

#include "core/Memory.h"
#include "core/Utils.h"
#include "platform/scene/Time.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/SyncTree.h"

namespace kestrune {
namespace {

constexpr float SmallestStep = 0.0001f;
constexpr float HeadsUpLead = 0.75f;  ///< seconds after which the first car home gets its win light

/// Two players must see the same coin, so theirs is the last digit of the start time that both were sent.
Lane GetRandomLane() {
    const bool left =
        Options::IsMultiplayer() ? std::fmod(SyncTree::firstStartTime * 1000, 2) < 1 : RandomBool::Generate();
    return left ? Lane::Left : Lane::Right;
}

/// A coin gives one lane a quicker time by the smallest step, which costs it the tie. Returns that lane.
Lane RandomlyAdjustElapsedTime() {
    const Lane loser = GetRandomLane();
    FiguresOf(loser).TimeAt(Options::Distance()) -= SmallestStep;
    for (Lane lane : BothLanes) TotalPackage::CalculateFor(lane);
    return loser;
}

Lane BreakoutTiebreak() {
    if (Memory::LeftLaneOverUnder != Memory::RightLaneOverUnder) {
        return Memory::LeftLaneOverUnder > Memory::RightLaneOverUnder ? Lane::Left : Lane::Right;
    }
    return Opposite(RandomlyAdjustElapsedTime());
}

/// Whoever crossed first has lost already.
Lane CenterLineTiebreak(Lane currentWinner) { return currentWinner == Lane::None ? GetRandomLane() : currentWinner; }

Lane RedLightTiebreak() {
    if (Memory::ReactionLeft == Memory::ReactionRight) FiguresOf(GetRandomLane()).reaction -= SmallestStep;
    return Memory::ReactionLeft > Memory::ReactionRight ? Lane::Left : Lane::Right;
}

Lane BreakTiedFouls(FoulType foul, Lane currentWinner) {
    switch (foul) {
        case FoulType::DidNotFinishRace: return currentWinner;
        case FoulType::Breakout: return BreakoutTiebreak();
        case FoulType::CrossedCenterLine: return CenterLineTiebreak(currentWinner);
        case FoulType::RedLight: return RedLightTiebreak();
        case FoulType::DidNotStage: return GetRandomLane();
        default: throw std::invalid_argument("Invalid foul type in BreakFoulTie");
    }
}

}  // namespace

std::optional<IWinCondition::Verdict> TwoLaneJudge::UpdateWinner() {
    if (HasFouled()) return JudgeFouls();

    const bool leftIn = FiguresOf(Lane::Left).TimeAt(distance_) > 0;
    const bool rightIn = FiguresOf(Lane::Right).TimeAt(distance_) > 0;
    if (leftIn && rightIn) {
        const Lane winner = Memory::LeftLaneTotalPackage < Memory::RightLaneTotalPackage ? Lane::Left : Lane::Right;
        return Verdict{winner, ResultTexts::CleanRace(kind_, winner)};
    }
    if (kind_ != RaceKind::Bracket && (leftIn || rightIn)) LightEarlyWinner(leftIn ? Lane::Left : Lane::Right);
    return std::nullopt;
}

IWinCondition::Verdict TwoLaneJudge::JudgeFouls() const {
    const FoulType left = GetFoul(Lane::Left);
    const FoulType right = GetFoul(Lane::Right);
    const bool tied = left == right;
    const Lane winner = tied ? BreakTiedFouls(left, Memory::Winner) : left < right ? Lane::Left : Lane::Right;
    return {winner, ResultTexts::FouledRace(std::max(left, right), tied, winner)};
}

/// The run stays open: the packages decide it when the second car is home.
void TwoLaneJudge::LightEarlyWinner(Lane finished) {
    timeOut_ += Time::Delta();
    if (timeOut_ > HeadsUpLead) Memory::Winner = finished;
}

}  // namespace kestrune
