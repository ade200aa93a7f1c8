/*
 * Works out from the clock, or from a status text, which racing classes are on and in which phase.
 * ScheduledStage turns a time into a Stage, whose Status gives the text that ParseStage reads
 * back. The link between them is the prefix, built from the keys in RacingClasses and compared
 * with that table again to find the classes.
 */
#include "server/tournaments/Timetable.h"

#include <algorithm>

namespace kestrune::Server {
namespace {

constexpr Seconds OpensAfterTheHour = 5 * Minute;
constexpr int EasternOffsetHours = -5;

/// The pairs take turns in the evening; at all other hours the bracket class runs alone.
constexpr int FirstEveningHour = 18;
constexpr int PairCount = RacingClasses.size() / 2;

std::string PairPrefix(int pair) {
    return std::string(RacingClasses[pair].key).append(RacingClasses[pair + PairCount].key);
}

// Hours 18 to 22 give pairs 0 to 4, so 19 gives "IndexODR", while 23 already falls back to
// "Bracket".
std::string PrefixAt(int easternHour) {
    const int pair = easternHour - FirstEveningHour;
    return pair >= 0 && pair < PairCount ? PairPrefix(pair) : std::string(RacingClasses[0].key);
}

}  // namespace

std::string Stage::Status() const {
    constexpr const char* Names[] = {"Qualifying", "QualifyingFinished", "Race", "None", "Off"};
    return (phase == Phase::Qualifying || phase == Phase::Race ? prefix : "") + Names[static_cast<int>(phase)];
}

std::vector<const RacingClass*> Stage::Classes() const {
    for (int pair = 0; pair < PairCount; ++pair) {
        if (prefix == RacingClasses[pair].key) return {&RacingClasses[pair]};
        if (prefix == PairPrefix(pair)) return {&RacingClasses[pair], &RacingClasses[pair + PairCount]};
    }
    return {};
}

// Compares addresses, so racingClass must be an element of RacingClasses itself; a copy is not
// found.
bool Stage::Includes(const RacingClass& racingClass) const { return std::ranges::count(Classes(), &racingClass) > 0; }

// With 20 qualifying and 5 intermission minutes, qualifying starts at :05, the intermission at :25
// and the race at :30, which lasts until :05 of the next hour. At 23:04 UTC the hour is therefore
// still 22.
Stage ScheduledStage(const Config& config, Seconds now) {
    const Seconds shifted = now - OpensAfterTheHour;
    const std::int64_t hour = shifted / Hour;
    const std::int64_t minutesPastQualifying = shifted % Hour / Minute - config.qualifyingMinutes;
    const Phase phase = minutesPastQualifying < 0                            ? Phase::Qualifying
                        : minutesPastQualifying < config.intermissionMinutes ? Phase::QualifyingFinished
                                                                             : Phase::Race;
    return {hour, PrefixAt((hour + EasternOffsetHours) % 24), phase};
}

std::optional<Stage> ParseStage(std::string_view status, const Stage& current) {
    // These texts name no classes, so "QualifyingFinished" keeps the current prefix.
    std::vector<Stage> stages = {{current.hour, "", Phase::None},
                                 {current.hour, "", Phase::Off},
                                 {current.hour, current.prefix, Phase::QualifyingFinished}};
    // Runs one hour past the last pair, to 23, so that "Bracket" alone is recognised too.
    for (int easternHour = FirstEveningHour; easternHour <= FirstEveningHour + PairCount; ++easternHour)
        for (const Phase phase : {Phase::Qualifying, Phase::Race})
            stages.push_back({current.hour, PrefixAt(easternHour), phase});
    const auto found = std::ranges::find(stages, status, &Stage::Status);
    return found == stages.end() ? std::nullopt : std::optional(*found);
}

}  // namespace kestrune::Server
