// The prizes of the official and the custom tournaments.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "race/scene/Dashboard.h"
#include "race/scene/TimeLogging.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimingSystem.h"

namespace kestrune {
namespace {

constexpr int Final = 4;
constexpr int Champion = 5;
constexpr int PointsPerPlace = 100;

/// Of the entry fees, by place.
constexpr float CustomShares[] = {0, 0, 0, 0.05f, 0.2f, 0.5f};

/// A prize has a cash permit of its own, so that a place claimed later is paid whenever that is.
bool Credit(Prize prize) {
    // Without the backend the gold is refused, and the whole prize waits to be claimed again.
    if (prize.gold > 0 && Memory::BackendServiceNotAvail) return false;
    const bool permit = std::exchange(Dashboard::bDashAwake, true);
    const bool paid =
        (prize.gold <= 0 || Memory::AddGold(prize.gold)) && (prize.cash <= 0 || Memory::AddCash(prize.cash));
    Dashboard::bDashAwake = permit;
    return paid;
}

/// A refused prize leaves the series unpaid, to be claimed later.
bool PayPlace(std::string_view roundKey, Prize prize) {
    if (SeriesOfRound(roundKey).paid || !Credit(prize)) return false;
    Memory::TournamentPaid(roundKey);
    return true;
}

/// None without the group's objects, or for a player whom the ladder does not hold: that is no place.
std::optional<Prize> CustomPrize(int place) {
    if (!Memory::customTournamentData || place < 1 || place > Champion) return std::nullopt;
    const Json& status = Member(Memory::customTournamentData->objects, "status");
    const Json& players = Member(Memory::customTournamentData->objects, "players");
    const int fee =
        Read<int>(status, "fee").value_or(ParseInt(Read<std::string>(status, "fee").value_or("")).value_or(0));
    // Entrants write the group too: a list with anything but names in it counts as missing.
    const bool listed = players.is_array() && std::ranges::all_of(players, &Json::is_string);
    const auto pool = static_cast<float>(listed ? std::ssize(players) * fee : 0);
    const int share = TruncateToInt(std::floor(pool * CustomShares[place]));
    return Read<bool>(status, "gold").value_or(false) ? Prize{.gold = share} : Prize{.cash = share};
}

bool PayOfficialPlace(std::string_view roundKey, int place) {
    const TournamentClass* entry = TournamentClassOf(roundKey);
    if (!entry || place < 1 || place > Champion) return false;
    // Points come with the prize, and never with a second claim.
    if (!PayPlace(roundKey, entry->prizes[place - 1])) return false;
    *entry->points = PointsPerPlace * place;
    return true;
}

/// At a race's end a place's cash is the race scene's one cash credit: the run's round money is not paid beside it.
void UseUpTheRunsCredit() { Dashboard::bDashAwake = false; }

/// A place paid at the race's end is the slip's tournament line.
void ShowOnTheSlip(Prize prize) {
    TimingSystem::paid.cash.roundWin += prize.cash;
    TimingSystem::paid.gold += prize.gold;
}

void SettleOfficialPlace(const TournamentClass& entry, int place, bool inTime) {
    const Prize prize = entry.prizes[place - 1];
    if (PayOfficialPlace(Memory::GameSubScreen, place)) {
        ShowOnTheSlip(prize);
        if (prize.cash > 0) UseUpTheRunsCredit();
    }
    if (place == Champion) {
        TimeLogging::WriteWinEvent(entry.eventKey, *entry.points, prize.gold);
    } else if (place == Final) {
        TimeLogging::WriteRunnerUpEvent(entry.eventKey, *entry.points, prize.cash, prize.gold, inTime);
    } else {
        TimeLogging::WriteRoundEvent(entry.eventKey, place, *entry.points, prize.cash, inTime);
    }
}

void SettleCustomPlace(int place, bool inTime) {
    const std::optional<Prize> owed = CustomPrize(place);
    const Prize prize = owed.value_or(Prize{});
    if (owed && place == Champion) {
        // Credited at once, and so the race's one cash credit even when a gold tournament makes it 0.
        if (PayPlace(Memory::GameSubScreen, prize)) {
            ShowOnTheSlip(prize);
            UseUpTheRunsCredit();
        }
    } else if (owed && PayPlace(Memory::GameSubScreen, {.gold = prize.gold})) {
        ShowOnTheSlip({.gold = prize.gold});
        // The cash share is the run's round win, paid with its round money only after a full pass.
        TimingSystem::money.roundWin = prize.cash;
    }
    Dashboard::customTournamentPrize = prize.gold > 0 ? prize.gold : prize.cash;
    TimeLogging::WriteCustomRoundEvent(place == Champion ? "CustomWon" : "Custom", Memory::RoundEntered, prize.cash,
                                       prize.gold, inTime);
}

}  // namespace

void Dashboard::ProcessTournamentPayouts(bool roundCompletedInTime) {
    const TournamentClass* official = TournamentClassOf(Memory::GameSubScreen);
    if (official ? !Options::IsTournamentRound() : Memory::GameSubScreen != "Custom Race") return;

    const int round = Memory::RoundEntered;
    const bool advanced = Statistics::PlayerWon() && roundCompletedInTime;
    if (advanced && round != Final) {
        const std::string key(official ? official->eventKey : "Custom");
        return TimeLogging::WriteRoundEvent(key + "_won", round, 0, 0, roundCompletedInTime);
    }
    if (round < 1 || round > Final) return;
    const int place = advanced ? Champion : round;
    if (official) {
        SettleOfficialPlace(*official, place, roundCompletedInTime);
    } else {
        SettleCustomPlace(place, roundCompletedInTime);
    }
}

void Dashboard::RacePayout(std::string_view roundKey, int place) { PayOfficialPlace(roundKey, place); }

void Dashboard::CustomRacePayout(int place) {
    if (const std::optional<Prize> prize = CustomPrize(place)) PayPlace("Custom Race", *prize);
}

int Dashboard::CalculateCustomGoldWinnings(int roundFinish) { return CustomPrize(roundFinish).value_or(Prize{}).gold; }
int Dashboard::CalculateCustomCashWinnings(int roundFinish) { return CustomPrize(roundFinish).value_or(Prize{}).cash; }

}  // namespace kestrune
