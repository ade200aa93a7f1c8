/*
 * Prepares the driver in the other lane from his own recorded runs and files the new run
 * afterwards. A set-up chooses the opponent and fills the shared entrant; his average reaction
 * then becomes a correction to his light and, where he dials, his average elapsed time becomes his
 * dial-in. Random errors and the cross-talk delay are added on top, so the averages must be in
 * place first. Saving takes the drawn light error out again and empties the entrant.
 */
#include "race/scene/ComputerOpponent.h"

#include <algorithm>

#include "core/CareerOpponent.h"
#include "core/Memory.h"
#include "platform/scene/Random.h"
#include "race/scene/OpponentCars.h"
#include "race/scene/OpponentRecords.h"
#include "race/scene/RacingInGame.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"

namespace kestrune::ComputerOpponent {
namespace {

constexpr int DefaultShiftRpm = 7500;
constexpr float TargetReaction = 0.01f;

/// Seconds by which a driver may miss his dial-in, either way, and his light.
struct Spread {
    float dial;
    float earliest;
    float latest;
};

// The first entry serves both the lowest difficulty and the first round, and later entries narrow
// the errors.
constexpr Spread Loose{0.10f, -0.05f, 0.10f};
constexpr Spread ByDifficulty[] = {Loose, {0.05f, -0.02f, 0.04f}};
constexpr Spread ByProRound[] = {Loose, {0.05f, -0.03f, 0.03f}, {0.02f, -0.015f, 0.015f}};

/// The opponent of the race that is set up.
struct Entrant {
    OpponentRecords records;
    int index = 0;
    // Index into the condition names of the record family: 0 is the street, 1 the other one.
    size_t condition = 0;
    float LightRange = 0;  ///< the part of his reaction that was drawn, which his record leaves out

    RunHistory& History() { return records.Of(index, condition); }
};

// Filled by a set-up and emptied by the save. The helpers below dereference it unchecked, so they
// may run only in between.
std::optional<Entrant> entrant;

RecordFamily ComputerFamily() {
    RecordFamily family{"ComputerPlayers", {""}};
    for (const BracketCar& car : ComputerCars) family.defaultTimes.push_back(car.time);
    return family;
}

RecordFamily CareerFamily(bool bracket) {
    RecordFamily family = bracket ? RecordFamily{"CareerPlayers", {"OnStreet", "OnTrack"}}
                                  : RecordFamily{"HeadsUpCareerPlayers", {"OnStreet", "Quick"}};
    family.named = true;
    family.timed = bracket;
    for (const CareerCars& cars : CareerOpponentCars) family.defaultTimes.push_back(cars.bracket.time);
    return family;
}

// An average reaction of 0.06 gives 0.01 - 0.06 = -0.05, so he leaves that much earlier next time.
// This assigns, whereas the variance and cross-talk steps add, so it has to come before them.
void AdjustAILight(RunHistory& history) {
    Memory::ComputerLightAdjust = history.lightAdjust =
        TargetReaction - RoundToTwoDecimalPlaces(GetAverageOf(history.reaction));
}

void AdjustAIDial(const RecentTimes& elapsed) {
    Memory::CompetitorDial = RoundToTwoDecimalPlaces(GetAverageOf(elapsed));
}

void EnterBracketCar(const BracketCar& car, std::string_view paint) {
    Memory::CompetitorVehicleID = car.build;
    Memory::CompetitorPaintID = paint;
    RacingInGame::ShiftRPM.fill(DefaultShiftRpm);
    AdjustAIDial(entrant->History().elapsed);
    AdjustAILight(entrant->History());
}

/// Up to 1000 rpm either way in each gear.
void AddRandomToShiftPoints() {
    for (int& rpm : RacingInGame::ShiftRPM) rpm += Random::Int(-1000, 1000);
}

void SetHeadsUpCareerOpponentInformation(const CareerCars& cars) {
    Memory::CompetitorVehicleID = cars.headsUpBuild;
    Memory::CompetitorPaintID = cars.headsUpPaint;
    RacingInGame::ShiftRPM = cars.headsUpShiftRpm;
    AddRandomToShiftPoints();
    AdjustAILight(entrant->History());
    // There are no dial-ins heads-up, so those left by an earlier race are cleared in both lanes.
    Memory::Dial = {};
}

/// Beyond the end of the table a driver makes no mistakes.
void SetComputerVarianceForDialAndLight(std::span<const Spread> spreads, int level) {
    // In round 3 the level is 2 and the dial-in moves by up to 0.02 s; in round 4 the level is 3,
    // past the table, and the light range stays 0.
    if (level < 0 || level >= std::ssize(spreads)) return;
    const Spread& spread = spreads[level];
    Memory::CompetitorDial += Random::Float(-spread.dial, spread.dial);
    entrant->LightRange = Random::Float(spread.earliest, spread.latest);
    Memory::ComputerLightAdjust += entrant->LightRange;
}

/// The computer counts from its top amber, which cross-talk lights early when it is the quicker car.
void AdjustLightAdjustForCrossTalk() {
    // With a player's dial-in of 12.00 against 10.50 the computer waits 1.50 s longer; when it is
    // the slower car the difference is negative and counts as 0. It reads the opponent's dial-in,
    // which must therefore be final by now.
    if (Memory::CrossTalk) Memory::ComputerLightAdjust += std::max(Memory::DialIn - Memory::CompetitorDial, 0.f);
}

bool HasRaced(const RunHistory& history) { return history.elapsed.back().has_value(); }

/// The field widens as the player finishes races against opponents that he has met before.
int DrawComputerOpponent(OpponentRecords& records) {
    int& known = Memory::maxComputerOpponentIndexWithRecordedRuns;
    bool& lastWasKnown = Memory::lastComputerOpponentHadRecordedData;
    // A count of 0 is worked out again from the records: it is the length of the unbroken row of
    // raced opponents from the first one on.
    if (known == 0) {
        while (known < records.Count() && HasRaced(records.Of(known))) ++known;
        lastWasKnown = false;
    }
    const int widest = records.Count() - 1;
    // This looks at the race before the one being set up, so the flag must still describe that
    // race's opponent; it is renewed only after the draw.
    if (lastWasKnown && known < widest && Statistics::HasFinishedRace(Opposite(Memory::Lane))) ++known;

    const int index = Random::Int(0, std::min(known + (lastWasKnown ? 2 : 1), widest));
    lastWasKnown = HasRaced(records.Of(index));
    return index;
}

int CareerOpponentNamed(std::string_view name) {
    // The search stops one short of the end, so an unknown name yields the last index instead of
    // one past it: with ten names, 9.
    return std::find(CareerOpponentNames.begin(), CareerOpponentNames.end() - 1, name) - CareerOpponentNames.begin();
}

}  // namespace

void SetUpForComputerRace() {
    entrant = Entrant{OpponentRecords(ComputerFamily())};
    entrant->index = DrawComputerOpponent(entrant->records);
    // A record index beyond the car table falls back to its last car.
    const BracketCar& car = ComputerCars[std::min<size_t>(entrant->index, ComputerCars.size() - 1)];
    EnterBracketCar(car, CareerOpponentCars[Random::Int(0, CareerOpponentCars.size())].paint);
    Memory::CompetitorName = "Computer";
    SetComputerVarianceForDialAndLight(ByDifficulty, Memory::Difficulty);
    AdjustLightAdjustForCrossTalk();
}

void SetUpForCareerRound() {
    const std::string& mode = Memory::GameSubScreen;
    const bool bracket = Options::HasDialin();
    const bool onStreet = mode == "StreetTournament" || (!bracket && mode != "QuickTournament");
    Memory::CareerOpponentID = CareerOpponentNamed(Memory::CompetitorName);
    entrant = Entrant{OpponentRecords(CareerFamily(bracket)), Memory::CareerOpponentID, onStreet ? 0u : 1u};

    const CareerCars& cars = CareerOpponentCars[entrant->index];
    if (!bracket) return SetHeadsUpCareerOpponentInformation(cars);
    EnterBracketCar(cars.bracket, cars.paint);
    if (mode == "SuperProTournament") {
        // The dial-in is copied to the opponent's lane as it stands, without any drawn error.
        Memory::Dial[Opposite(Memory::Lane)] = Memory::CompetitorDial;
        AdjustLightAdjustForCrossTalk();
    } else {
        SetComputerVarianceForDialAndLight(ByProRound, onStreet ? 0 : Memory::RoundNumber - 1);
    }
}

void SaveAIInformation() {
    if (!entrant || !Options::HasComputerOpponent()) return;
    const Lane lane = Opposite(Memory::Lane);
    if (lane != Lane::None && Statistics::HasFinishedRace(lane)) {
        // The drawn error is subtracted so that the average follows his own habit: a reaction of
        // 0.08 with 0.03 drawn is filed as 0.05.
        entrant->History().Append(Memory::ET[lane], Memory::Reaction[lane] - entrant->LightRange);
    }
    entrant->records.SaveAIDataToDisk();
    // With the entrant gone a second call returns at once, and the same run cannot be filed twice.
    entrant.reset();
}

}  // namespace kestrune::ComputerOpponent
