// Leaving a race: what the run has earned, and what is kept of it.
#include "core/Memory.h"
#include "core/SceneNames.h"
#include "header/Header.h"
#include "online/rooms/StartRace.h"
#include "platform/backend/Backend.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scenes.h"
#include "race/modes/CareerClasses.h"
#include "race/scene/CareerPrizes.h"
#include "race/scene/ComputerOpponent.h"
#include "race/scene/Dashboard.h"
#include "race/scene/TimeLogging.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/SyncTree.h"
#include "race/timing/TimeTicketData.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr int Bonus = 100;
constexpr int LongestStreak = 10;
constexpr int ComputerWinMoney[] = {250, 500, 1000};  ///< by difficulty

void RoughenShiftPoints() {
    for (float& rpm : Memory::ShiftRPMList) {
        if (rpm != -1) rpm += Random::Int(-20, 40);
    }
}

/// Only a player who did not schedule the tree gets the stake of an undecided race back.
void RestoreWageredGrudgeMoney() {
    if (Memory::Winner != Lane::None || !Options::DoesRaceHaveCustomWagers() || !Dashboard::subtractedGrudgeMoney ||
        SyncTree::startTimer)
        return;
    Memory::AddCash(Memory::grudgeMoney);
}

/// Only where a run is timed: a drive about the free-roam city passes no finish line.
void AwardStoppingPlace() {
    if (!Memory::vehicle[0] || !TimingSystem::instance) return;
    const float z = Memory::vehicle[0]->Owner().Position().z;
    const std::string& scene = Scenes::Current();
    if (z > TimingSystem::RaceDistance) TimingSystem::money.fullPass += Bonus;
    if ((scene == SceneName::FirstStrip && z < 850) || (scene == SceneName::City && z < 785)) {
        TimingSystem::money.safeStop += Bonus;
    }
}

void NotePersonalBests() {
    const float time = Memory::ET[Memory::Lane];
    Memory::TopMPH = std::max(Memory::TopMPH, static_cast<int>(Memory::MPH[Memory::Lane]));
    if (time > 0 && Memory::GameSubScreen != "Battle") Memory::LowET = std::min(Memory::LowET, time);
}

std::optional<int> RoundWinMoney(std::string_view mode) {
    if (mode == "TandT") return 100;
    if (mode == "Computer" && Memory::Difficulty >= 0 && Memory::Difficulty <= 2)
        return ComputerWinMoney[Memory::Difficulty];
    if (mode == "License" || Options::IsCareerMode()) return 0;
    if (mode == "Bracket") return 500;
    if (mode == "HeadsUp" || mode == "Index") return 1500;
    if (mode == "ProHeadsUp") return 2000;
    if (Options::DoesRaceHaveCustomWagers()) return Dashboard::grudgeMoneyMultiplier * Memory::grudgeMoney;
    return std::nullopt;
}

void CountWin() {
    RoundMoney& money = TimingSystem::money;
    ++Memory::TotalWins;
    if (Memory::WinStreak < LongestStreak) Memory::WinStreak = std::max(Memory::WinStreak, 0) + 1;
    money.streak = Memory::WinStreak * Bonus;
    money.roundWin = RoundWinMoney(Memory::GameSubScreen).value_or(money.roundWin);
}

void SettleTournamentRound() {
    const std::string& mode = Memory::GameSubScreen;
    const bool won = Statistics::PlayerWon();
    bool isSameRound = false;
    const bool inTime = !won || Header::IsTournamentRaceOnTime(isSameRound);

    const TournamentClass* official = TournamentClassOf(mode);
    if (const auto& entry = SeriesOfRound(mode).statistic; official && entry && Memory::RoundEntered == 1) {
        *official->points = entry->Seed();
    }
    if (!won) {
        Header::EliminateFromTournament(mode, "Eliminated: Lost Race");
    } else if (inTime) {
        Header::WonTournamentRound(mode, Memory::RoundEntered, "Advanced: Won Round");
    } else {
        Memory::AnalysisText = "Round Does Not Count, Not Completed In Time of Round Change!";
        Header::EliminateFromTournament(mode, "Eliminated: Late Completion");
    }
    Dashboard::ProcessTournamentPayouts(inTime);
}

/// The race scene's one cash credit, which the slip then shows line by line.
void Credit(const RoundMoney& lines) {
    if (Memory::AddCash(lines.Total())) TimingSystem::paid.cash = lines;
}

/// What a career has earned in the rounds before this race scene's.
RoundMoney& CarriedMoney() {
    static RoundMoney money;
    return money;
}

/// A career pays the money of all its rounds at once, when it is lost or won.
void PayCareerRound() {
    if (Memory::Winner == Lane::None) {
        // A race left before it was decided is entered again, and earns nothing towards the career: not even the
        // safe stop of a car that stands at the line.
        if (Memory::RoundNumber > 1) TimingSystem::money = CarriedMoney();
        return;
    }
    const bool won = Statistics::PlayerWon();
    const int roundsWon = Memory::RoundNumber - (won ? 0 : 1);
    ++Memory::RoundNumber;
    if (won && roundsWon != CareerRounds) return;
    if (won) ++Memory::TournamentWins;
    TimingSystem::money.roundWin = CareerPrize(Header::ClassIndex, roundsWon);
    Credit(TimingSystem::money);
}

void PayRun() {
    RoundMoney& money = TimingSystem::money;
    if (Options::IsCareerMode()) {
        PayCareerRound();
    } else if (money.fullPass > 0) {
        Credit(money);
    } else if (Options::DoesRaceHaveCustomWagers() && Statistics::PlayerWon()) {
        Credit({.roundWin = money.roundWin});
        money.roundWin -= Memory::grudgeMoney;
        // The slip shows the gain over the own stake, where it was taken at the line.
        if (Dashboard::subtractedGrudgeMoney) TimingSystem::paid.cash.roundWin -= Memory::grudgeMoney;
    }
}

void SaveReplayOfRace() {
    for (Lane lane : BothLanes) {
        Memory::ReplayStatistics[lane] = Statistics::GetTimingStatisticsOf(lane);
        Memory::ReplayFoul[lane] = TimingSystem::race->GetFoul(lane);
    }
    Memory::ReplayTimeTicketSlipDetailed = TimeTicketDisplay::CreateTimeTicketDetailed();
    Memory::ReplayTimeTicketSlipSimple = TimeTicketDisplay::CreateTimeTicketBasic();
    Memory::isReplayRecording = false;
}

}  // namespace

void Dashboard::NoteCarriedMoney() { CarriedMoney() = TimingSystem::money; }

void Dashboard::ResetRaceState() {
    raceExited = true;
    Memory::LoadingText.clear();
    Memory::SteeringAssist = Memory::SteeringAssistBase;
    Memory::SteeringLock = Memory::SteeringLockBase;
    Memory::AREnabled = Memory::Record = Memory::Replay = Memory::createdTournamentRace = false;
    Memory::MaxCarCount = 2;
    Memory::UnloadingLevel = true;
    StartRace::RestoreDelayBox();
}

void Dashboard::ExitRace() {
    if (raceExited) return;
    const std::string& mode = Memory::GameSubScreen;
    RoughenShiftPoints();
    if (Options::IsQualifying()) {
        Backend::CallFunction("RanQualify", Memory::GetRaceTournamentID(mode), {}, {}, Backend::RecordCall::AsEvent);
    }
    ResetRaceState();

    RestoreWageredGrudgeMoney();
    AwardStoppingPlace();
    NotePersonalBests();
    Memory::RaceEffortMade = Statistics::PlayerWon() ? 1 : 0;
    if (Statistics::PlayerWon()) CountWin();
    if (Options::IsTournamentRound()) SettleTournamentRound();
    PayRun();
    if (!Options::IsTournamentRound()) TimeLogging::WriteMultiplayerRaceEvent(mode);

    if (Rooms().InRoom()) Rooms().LeaveRoom();
    Memory::RaceTypeEntered.clear();
    Memory::RoundEntered = 0;
    if (!Memory::freeRoam && TimingSystem::race) SaveReplayOfRace();
    ComputerOpponent::SaveAIInformation();
    // The run's record names the prize, which the place has already paid; the slip shows what was paid.
    if (mode == "Custom Race") TimingSystem::money.roundWin = customTournamentPrize;
    Memory::freeRoam = false;
}

void Dashboard::SpectatorExitRace() {
    ResetRaceState();
    if (Rooms().InRoom()) Rooms().LeaveRoom();
    Memory::RaceTypeEntered.clear();
    Memory::isSpectating = false;
}

void Dashboard::SubtractGrudgeMoney() {
    if (subtractedGrudgeMoney || !Options::DoesRaceHaveCustomWagers()) return;
    subtractedGrudgeMoney = Memory::SubtractModCash(Memory::grudgeMoney);
    if (subtractedGrudgeMoney) PlayerPaidWager();
}

}  // namespace kestrune
