/*
 * Builds a JSON body for each kind of race event and hands it to the backend, with the outcome
 * going to the log. The public functions choose keys; `Event::With` has `Lookup` read their values
 * from the current game state, or takes a value computed by the caller. Ladder events share their
 * first keys through `LadderRace` and their last ones through `SendLadderRace`. Error events go to
 * the backend directly, without an `Event`.
 */
#include "race/scene/TimeLogging.h"

#include "carbuild/GarageCodec.h"
#include "core/Memory.h"
#include "platform/backend/Backend.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/SyncTree.h"
#include "race/timing/TimingSystem.h"

namespace kestrune::TimeLogging {
namespace {

Json LaneRecord(Lane lane) {
    // The lane's name goes in front of each figure's name, so the records of the two lanes have no
    // key in common.
    const std::string side = ToLower(NameOf(lane));
    const LaneFigures run = FiguresOf(lane);
    return {{side + "Reaction", NumberAsShown(run.reaction)}, {side + "Sixty", NumberAsShown(run.sixtyFoot)},
            {side + "8th", NumberAsShown(run.eighthTime)},    {side + "8thMPH", NumberAsShown(run.eighthSpeed)},
            {side + "ET", NumberAsShown(run.quarterTime)},    {side + "MPH", NumberAsShown(run.quarterSpeed)}};
}

/// The logs name even the lack of a lane.
std::string_view LaneInLog(Lane lane) { return lane == Lane::None ? "None" : NameOf(lane); }

/// The value of a key that is read from the state of the game.
Json Lookup(std::string_view key) {
    // There may be no timing system; the three latencies are then logged as 0.
    const TimingSystem* timing = TimingSystem::instance.Get();
    // Some values answer to two keys because the events name them differently: the list race asks
    // for "Car Index", the multiplayer race for "Vehicle Index". Without a current record the
    // vehicle is a null value.
    if (key == "Vehicle" || key == "Garage Vehicle ID")
        return Memory::CurrentRecord() ? GarageCodec::EncodeVehicleData(*Memory::CurrentRecord()) : Json();
    if (key == "Car Index" || key == "Vehicle Index") return Memory::CarIndex;
    if (key == "Current Vehicle ID") return Memory::VehicleID;
    if (key == "Players Lane" || key == "Player Lane") return std::string(LaneInLog(Memory::Lane));
    if (key == "Left Lane") return LaneRecord(Lane::Left);
    if (key == "Right Lane") return LaneRecord(Lane::Right);
    if (key == "Possible Competitor" || key == "Competitor Name") return Memory::CompetitorName;
    if (key == "Mean Latency") return timing ? timing->GetMeanLatency() : 0;
    if (key == "Max Latency") return timing ? timing->GetMaxLatency() : 0;
    if (key == "Min Latency") return timing ? timing->GetMinLatency() : 0;
    if (key == "Room Name") return Memory::roomName;
    // A misspelt key throws while the body is being built, before anything is sent.
    throw std::invalid_argument("Unknown key in a race event");
}

/// A body whose keys keep the order in which they are added.
class Event {
public:
    Event& With(std::initializer_list<const char*> keys) {
        // The value is read now, so later changes to the race do not reach the body.
        for (const char* key : keys) body_[key] = Lookup(key);
        return *this;
    }

    Event& With(const char* key, Json value) {
        body_[key] = std::move(value);
        return *this;
    }

    Event& WithLatency() { return With({"Mean Latency", "Max Latency", "Min Latency"}); }

    Event& AsTexts() {
        // This converts what the body holds so far, so it has to follow the last `With`. Strings
        // are skipped, as they are texts already.
        for (Json& value : body_) {
            if (!value.is_string()) value = ToText(value);
        }
        return *this;
    }

    /// `what` names the event in the log, and `failed` names it when it could not be written.
    void Send(const std::string& name, const std::string& what, Log::Level level = Log::Level::Info,
              std::string failed = {}) const {
        if (failed.empty()) failed = what;
        // The callbacks hold copies of the names, because the answer may come after the event and
        // the caller's strings are gone. `level` applies to failures; a success is logged as
        // information.
        Backend::WriteEvent(
            name, body_, [what] { Log::Info("Wrote {} event", what); },
            [failed, level](const Backend::Error& error) {
                Log::Write(level, fmt::format("Error writing {} event: {}", failed, error.Report()));
            });
    }

private:
    Json body_ = Json::object();
};

std::string Compact(std::string_view name) { return ReplaceAll(name, " ", ""); }

Event LadderRace() {
    // `With` returns a reference to the temporary, and returning by value copies the body before
    // that temporary dies.
    return Event().With({"Vehicle", "Players Lane", "Possible Competitor", "Left Lane", "Right Lane"});
}

void SendLadderRace(Event& event, bool inTime, const std::string& name, const std::string& what,
                    const std::string& failed = {}) {
    // Keys keep their order, so whatever the caller has added stands before the latencies, and the
    // room name comes last.
    event.WithLatency().With("In Time", inTime).With({"Room Name"}).Send(name, what, Log::Level::Info, failed);
}

void SendRound(Event& event, std::string_view eventName, int round, bool inTime) {
    // For "Nitrous X" in round 2 the event is called `log_round_2_NitrousX`, while the log says
    // "NitrousX round".
    const std::string name = Compact(eventName);
    SendLadderRace(event, inTime, fmt::format("log_round_{}_{}", round, name), name + " round");
}

}  // namespace

void WriteQualifyingEvent(std::string_view eventName) {
    const std::string name = Compact(eventName);
    // A qualifying run logs one lane. If the player's lane is not the left, even if it is `None`,
    // the right one is taken.
    const char* ownLane = Memory::Lane == Lane::Left ? "Left Lane" : "Right Lane";
    Event()
        .With({"Vehicle", "Players Lane", ownLane, "Room Name"})
        .Send("log_qualifying_" + name, name + " qualifying");
}

void WriteWinEvent(std::string_view eventName, int pointsEarned, int goldEarned) {
    const std::string name = Compact(eventName);
    Event event;
    // `LadderRace` does not fit here: in this body the competitor follows the lanes, and "In Time"
    // is left out.
    event.With({"Vehicle", "Players Lane", "Left Lane", "Right Lane", "Possible Competitor"});
    event.With("Points Earned", pointsEarned).With("Gold Earned", goldEarned);
    event.WithLatency().With({"Room Name"}).Send("log_won_" + name, name + " win");
}

void WriteRunnerUpEvent(std::string_view eventName, int pointsEarned, int cashEarned, int goldEarned,
                        bool roundCompletedInTime) {
    const std::string name = Compact(eventName);
    Event event = LadderRace();
    event.With("Points Earned", pointsEarned).With("Cash Earned", cashEarned).With("Gold Earned", goldEarned);
    SendLadderRace(event, roundCompletedInTime, "log_runnerup_" + name, name + " runnerup", name + " runner up");
}

void WriteRoundEvent(std::string_view eventName, int round, int pointsEarned, int cashEarned,
                     bool roundCompletedInTime) {
    // The temporary from `LadderRace` lives until this statement ends, so `SendRound` may use the
    // reference but must not keep it.
    SendRound(LadderRace().With("Points Earned", pointsEarned).With("Cash Earned", cashEarned), eventName, round,
              roundCompletedInTime);
}

void WriteCustomRoundEvent(std::string_view eventName, int round, int cashEarned, int goldEarned,
                           bool roundCompletedInTime) {
    // The event name has the same pattern as in `WriteRoundEvent`; the body differs by carrying
    // gold in place of points.
    SendRound(LadderRace().With("Gold Earned", goldEarned).With("Cash Earned", cashEarned), eventName, round,
              roundCompletedInTime);
}

void WriteListEvent() {
    Event()
        .With({"Vehicle", "Car Index", "Players Lane", "Left Lane", "Right Lane", "Room Name"})
        .Send("log_listrace", "list race");
}

void WriteErrorEvent(std::string_view eventName, const Backend::Error& error) {
    Json details = Json::object();
    // Each message is wrapped in an array of one element under its field.
    for (const auto& [field, message] : error.details) details[field] = Json::array({message});
    // A failure here goes to the log and raises no further error event, so a backend that cannot
    // be reached does not start a loop.
    Backend::WriteEvent(
        fmt::format("error_{}", eventName), {{"errorMessage", error.message}, {"errorDetail", details}},
        [] { Log::Warning("Wrote error event log"); },
        [original = error.message, details](const Backend::Error& failure) {
            Log::Warning("Failed to write error event log : {}\n\n Original payload : {}\n\n----{}", failure.message,
                         original, ToText(details));
        });
}

void WriteMultiplayerRaceEvent(std::string_view eventName) {
    if (!Options::IsMultiplayer() || !SyncTree::startTimer) return;
    const RoundMoney& money = TimingSystem::money;
    Event event;
    // Keys that do not apply are left out rather than set to zero: a lost wager race has "Bet
    // Wager" but no "Won Wager".
    if (Options::DoesRaceHaveCustomWagers(eventName)) {
        event.With("Bet Wager", Memory::grudgeMoney);
        if (Statistics::PlayerWon()) event.With("Won Wager", money.roundWin);
    }
    // Whether the total is logged depends on `fullPass` alone, not on the total itself.
    if (money.fullPass > 0) event.With("Total Winnings", money.Total());
    event.With({"Room Name"})
        .With("Race Name", eventName == "Battle" ? Options::GetGrudgeRaceName() : std::string(eventName));
    event.With({"Left Lane", "Right Lane", "Player Lane", "Vehicle Index", "Garage Vehicle ID", "Current Vehicle ID",
                "Competitor Name"});
    // `AsTexts` comes after the last key so that no value escapes it. Spaces in the event name
    // become underscores here, whereas the other race events drop them.
    event.WithLatency().AsTexts().Send(ReplaceAll(eventName, " ", "_"), "multiplayer race", Log::Level::Warning);
}

}  // namespace kestrune::TimeLogging
