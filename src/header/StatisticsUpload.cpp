/*
 * Sends the player's statistics to the backend and keeps those that fail for another try. `Send`
 * makes the first attempt; on an error the entry joins the backlog, which `StepRetries` sends as
 * one batch once its timer has run out. Success removes the entries that were carried and resets
 * the waits, while failure lengthens the next wait until the retries are given up. `SendChanges`
 * feeds `Send` with the scores in `Memory` that differ from the ones last sent.
 */
#include "header/StatisticsUpload.h"

#include "core/Memory.h"
#include "platform/backend/Backend.h"
#include "platform/base/Strings.h"
#include "race/scene/TimeLogging.h"
#include "race/scene/TournamentClasses.h"

namespace kestrune::StatisticsUpload {
namespace {

using Backend::Error;
using Backend::Statistic;

constexpr float Waits[] = {0.5f, 1, 5, 10, 15, 30};  ///< seconds
constexpr int MostFailedRetries = 10;

struct Entry {
    // An entry keeps it through every retry, so it tells both the age of a result and which
    // entries a batch carried.
    long serial;  ///< in the order of the first attempts
    Statistic statistic;
};

struct Retries {
    float timer = 0;  ///< seconds
    int waitIndex = 0, attempts = 0;
};

std::vector<Entry> statisticsBacklog;
Retries retries;
bool isStatisticsRetryInProgress = false;
long lastSerial = 0;

bool MayUpload() { return Memory::SignedUp == 1 && Memory::LoggedIn == 1; }

/// The least index into `Waits` after this error.
int LeastWaitAfter(const Error& error) {
    // The index is raised by one before a failed retry's wait is read. So 4 leads to `Waits[5]`,
    // 30 seconds, and 3 to `Waits[4]`, 15 seconds.
    switch (error.code) {
        using enum Backend::ErrorCode;
        case RequestLimit:
        case ClientRateLimit:
        case ConcurrencyLimit: return 4;
        case StatisticAlreadyReset:
        case StatisticResetRateLimit:
        case StatisticBusy: return 3;
        default: return 0;
    }
}

void HandleStatisticsUploadError(const Error& error, const Entry& entry) {
    statisticsBacklog.push_back(entry);
    // The maximum keeps a milder error from shortening a wait that has already grown.
    retries.waitIndex = std::max(retries.waitIndex, LeastWaitAfter(error));
    Log::Error("{}", error.Report());
}

/// An older result, sent late, could undo a round win or an elimination.
void DropResultsOlderThan(const Entry& sent) {
    // Other statistics keep their older entries. For a race result, once serial 8 is sent, a
    // waiting 5 of the same name goes and a 9 stays.
    if (!sent.statistic.name.ends_with("Race")) return;
    std::erase_if(statisticsBacklog, [&](const Entry& entry) {
        return entry.statistic.name == sent.statistic.name && entry.serial < sent.serial;
    });
}

void LogRetryStatisticsUpdate(bool success, const std::vector<Entry>& entries) {
    Json body = Json::object();
    // The name is the key, so of two entries with one name the later value is logged.
    for (const Entry& entry : entries) body[entry.statistic.name] = entry.statistic.value;
    Backend::WriteEvent(std::string("retry_statistics_update_") + (success ? "success" : "fail"), body, {},
                        [](const Error&) { Log::Error("Failed to write retry statistics update log"); });
}

void ScheduleRetryStatisticsUploadAttempt(const Error&) {
    isStatisticsRetryInProgress = false;
    // Ten failed retries are borne; the eleventh gives up.
    const bool giveUp = ++retries.attempts > MostFailedRetries;
    if (giveUp) {
        // Logged before the reset, which empties the very list that is logged.
        LogRetryStatisticsUpdate(false, statisticsBacklog);
        ResetStatisticsUploadRetries();
    }
    retries.waitIndex = std::min<int>(retries.waitIndex + 1, std::size(Waits) - 1);
    if (!giveUp) retries.timer = Waits[retries.waitIndex];
}

void RetryStatisticsUpload() {
    std::vector<Statistic> statistics;
    for (const Entry& entry : statisticsBacklog) statistics.push_back(entry.statistic);
    // The batch is copied because entries may join the backlog while it is under way. Those were
    // not carried, so they must outlive its success.
    const auto onSent = [carried = statisticsBacklog] {
        LogRetryStatisticsUpdate(true, carried);
        std::erase_if(statisticsBacklog,
                      [&](const Entry& entry) { return std::ranges::count(carried, entry.serial, &Entry::serial); });
        // Catches older results that joined the backlog in the meantime.
        for (const Entry& entry : carried) DropResultsOlderThan(entry);
        retries = {};
        isStatisticsRetryInProgress = false;
    };
    // A false result leaves the flag clear, so that `StepRetries` can try again.
    isStatisticsRetryInProgress = Backend::UpdateStatistics(statistics, onSent, ScheduleRetryStatisticsUploadAttempt);
}

auto ErrorEvent(std::string name) {
    return [name = std::move(name)](const Error& error) { TimeLogging::WriteErrorEvent(name, error); };
}

void SavePlayerListRacingStats() {
    // Marked as sent before the answer arrives, or each further `SendChanges` would send it again.
    // A failure is the backlog's concern.
    Memory::TheListNumberOld = Memory::TheListNumber;
    const auto onSent = [] {
        TimeLogging::WriteListEvent();
        Backend::CallFunction("RacedForSpot");
    };
    Send({"ListRacing", Memory::TheListNumber}, onSent, ErrorEvent(Memory::GameSubScreen));
}

void SavePlayerQualifyingStats(const std::string& race) {
    const std::string key = Memory::GetTournamentKey(race);
    Memory::QualifyingNumberOld = Memory::QualifyingNumber;
    Memory::WhichRace = Memory::TournamentKey2Series(key) == TournamentSeries::left ? 1 : 2;
    Send(
        {key + "Qualifying", Memory::QualifyingNumber},
        [race] { TimeLogging::WriteQualifyingEvent(ToLower(ReplaceAll(race, " Qualifying", ""))); }, ErrorEvent(race));
}

void SaveTournamentStats(const std::string& statName, int points) {
    Send(
        {statName, points}, [statName] { Log::Info("{} set", statName); }, ErrorEvent("tournament_stats_" + statName));
}

}  // namespace

void Send(const Statistic& statistic, std::function<void()> onSent, std::function<void(const Error&)> onFailed) {
    if (!MayUpload()) return;
    // Numbered before the call, so the order is that of the attempts and not of the answers.
    const Entry entry{++lastSerial, statistic};
    const auto sent = [=] {
        DropResultsOlderThan(entry);
        if (onSent) onSent();
    };
    Backend::UpdateStatistics({statistic}, sent, [=](const Error& error) {
        if (onFailed) onFailed(error);
        HandleStatisticsUploadError(error, entry);
    });
}

void SendChanges() {
    // Leaving before the old values are touched keeps a change made while logged out for a later
    // call.
    if (!MayUpload()) return;
    if (Memory::ListRacing && Memory::TheListNumber != Memory::TheListNumberOld) SavePlayerListRacingStats();
    if (Memory::QualifyingNumber != Memory::QualifyingNumberOld && Contains(Memory::GameSubScreen, "Qualifying"))
        SavePlayerQualifyingStats(Memory::GameSubScreen);
    // The backend keeps the points last sent, so the same points again need not go.
    for (const TournamentClass& entry : TournamentClasses) {
        if (*entry.points == *entry.pointsOld) continue;
        *entry.pointsOld = *entry.points;
        SaveTournamentStats(std::string(entry.pointsStatistic), *entry.points);
    }
}

void StepRetries(float seconds) {
    // A call either counts down or retries, so the retry comes one call after the timer has run
    // out.
    if (retries.timer > 0)
        retries.timer -= seconds;
    else if (!statisticsBacklog.empty() && MayUpload() && !isStatisticsRetryInProgress)
        RetryStatisticsUpload();
}

void ResetStatisticsUploadRetries() {
    statisticsBacklog.clear();
    // The in-progress flag stays as it is: a batch under way clears it when its answer comes.
    retries = {};
}

}  // namespace kestrune::StatisticsUpload
