/*
 * Runs the official tournaments as a stored stage, made of an hour, a prefix and a phase, which
 * moves on by the timetable or by a forced status. `Enter` compares the wanted stage with the
 * stored one, clears old groups and boards, seeds the race from the qualifying boards and then
 * publishes the result. Qualifying goes through two calls: `CheckCanQualify` admits a player to
 * one class, and `RanQualify` counts each run he makes there.
 */
#include "server/tournaments/Official.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "server/calls/Accounts.h"

namespace kestrune::Server {
namespace {

// Custom groups begin with a digit, so the two sorts cannot be confused by name.
constexpr std::string_view GroupPrefix = "Official";
constexpr int MaxQualifyingRuns = 3;
constexpr Shelf Notes{Shelf::ServerNotes};

Stage CurrentStage(Storage& storage) {
    return {storage.GetNumber(Notes, "stageHour"), storage.Get(Notes, "stagePrefix").value_or(""),
            static_cast<Phase>(storage.GetNumber(Notes, "stagePhase"))};
}

void Publish(Storage& storage, const Stage& stage) {
    storage.SetNumber(Notes, "stageHour", stage.hour);
    storage.Set(Notes, "stagePrefix", stage.prefix);
    storage.SetNumber(Notes, "stagePhase", static_cast<int>(stage.phase));
    storage.Set({Shelf::Title}, "TournamentStatus", stage.Status());
    Log::Info("Tournament status: {}", stage.Status());
}

// All official groups and admissions go, but only the boards of the new stage's classes are
// emptied; other classes keep their scores.
void ClearTheGround(Storage& storage, const Stage& stage) {
    for (const GroupId group : storage.GroupsBeginning(GroupPrefix)) storage.DeleteGroup(group);
    storage.ClearShelves(Shelf::Admissions);
    for (const RacingClass* racingClass : stage.Classes()) {
        storage.ClearBoard(racingClass->QualifyingBoard());
        storage.ClearBoard(racingClass->RaceBoard());
    }
}

// Takes the best of the qualifying board into a new group. Position 0 starts the race board with
// `LadderSize` points, position 1 with one less. Scores of zero or below are at the end of the
// sorted list, so dropping them leaves no gaps. If no one is left, no group is made.
void Seed(Storage& storage, const RacingClass& racingClass) {
    Leaderboard field = storage.Scores(racingClass.QualifyingBoard(), 0, LadderSize);
    std::erase_if(field, [](const LeaderboardRow& row) { return row.value <= 0; });
    if (field.empty()) return;

    const Json objects = {{"status", {{"rd", 0}, {"rt", 0}}}};
    const GroupId group = storage.CreateGroup(std::string(GroupPrefix) + racingClass.RaceBoard(), objects, 0);
    for (const LeaderboardRow& row : field) {
        const PlayerId player = ParseInt64(row.playerId).value();
        storage.SetScore(racingClass.RaceBoard(), player, LadderSize - row.position);
        storage.Set({Shelf::ReadOnly, player}, racingClass.paidFlag, "0");
        storage.AddMember(group, {player});
    }
}

/// Takes whichever steps lie between the stored stage and this one.
void Enter(Storage& storage, const Stage& stage) {
    // The early return makes it cheap to call again and keeps a running race from being seeded
    // twice.
    const Stage current = CurrentStage(storage);
    if (stage == current) return;
    // Moving forward within the same hour and prefix keeps the boards, which `Seed` needs. Going
    // straight to the race of another hour empties them first, so `Seed` finds no scores and makes
    // no groups.
    if (stage.hour != current.hour || stage.prefix != current.prefix || stage.phase < current.phase)
        ClearTheGround(storage, stage);
    if (stage.phase == Phase::Race)
        for (const RacingClass* racingClass : stage.Classes()) Seed(storage, *racingClass);
    Publish(storage, stage);
}

/// Null for an id that is no class's, such as the 99 of a run outside the tournaments.
const RacingClass* ClassOf(const Json& argument) {
    // Takes 2 and "2" alike. Ids count from 1, so 1 is the first entry of the table. A missing id
    // fails `id >= 1`, as an empty optional is less than any number.
    const std::optional<int> id = argument.is_string() ? ParseInt(argument.get<std::string>()) : As<int>(argument);
    return id >= 1 && id <= std::ssize(RacingClasses) ? &RacingClasses[*id - 1] : nullptr;
}

}  // namespace

bool IsOfficial(const Group& group) { return group.name.starts_with(GroupPrefix); }

void FollowTimetable(Call& call) {
    if (call.config.keepsTime && !call.storage.GetNumber(Notes, "stageForced"))
        Enter(call.storage, ScheduledStage(call.config, call.now));
}

void ForceStatus(Call& call, std::string_view status) {
    // The mark is what stops `FollowTimetable`, so it must be cleared before "auto" calls that.
    call.storage.SetNumber(Notes, "stageForced", status != "auto");
    if (status == "auto") return FollowTimetable(call);
    const std::optional<Stage> stage = ParseStage(status, CurrentStage(call.storage));
    Require(stage.has_value(), ErrorCode::NotFound, "There is no such tournament status.");
    Enter(call.storage, *stage);
}

// Asks whether the admission is set, not how large it is: a stored 0 is enough.
bool TakesQualifyingScore(Call& call, const RacingClass& racingClass) {
    return CurrentStage(call.storage).phase < Phase::Race &&
           call.storage.Get(call.Own(Shelf::Admissions), racingClass.key);
}

bool IsRacing(Call& call, const RacingClass& racingClass) {
    const Stage stage = CurrentStage(call.storage);
    return stage.phase == Phase::Race && stage.Includes(racingClass);
}

// The answers are strings: the game would read a boolean as "True", and refuse that.
Json CheckCanQualify(Call& call, const Json& argument) {
    const RacingClass* wanted = ClassOf(argument);
    const Stage stage = CurrentStage(call.storage);
    if (!wanted || stage.phase != Phase::Qualifying || !stage.Includes(*wanted) || !MayCompete(call)) return "false";

    const Shelf admissions = call.Own(Shelf::Admissions);
    // A class binds the player only once he has finished a run in it. If he was admitted but has 0
    // runs, he may still choose another.
    for (const RacingClass* other : stage.Classes())
        if (other != wanted && call.storage.GetNumber(admissions, other->key) > 0) return "wrong";
    const std::int64_t runs = call.storage.GetNumber(admissions, wanted->key);
    if (runs >= MaxQualifyingRuns) return "max";
    // Writes the count back unchanged so that a first admission is stored as 0, which
    // `TakesQualifyingScore` looks for. The count itself rises in `RanQualify`, so after two runs
    // a third is allowed, and after three the answer is "max".
    call.storage.SetNumber(admissions, wanted->key, runs);
    return "true";
}

Json RanQualify(Call& call, const Json& argument) {
    const Shelf admissions = call.Own(Shelf::Admissions);
    // A run without an admission, or one that ends after the race phase has begun, is not counted.
    if (const RacingClass* ran = ClassOf(argument); ran && TakesQualifyingScore(call, *ran))
        call.storage.SetNumber(admissions, ran->key, call.storage.GetNumber(admissions, ran->key) + 1);
    return {};
}

}  // namespace kestrune::Server
