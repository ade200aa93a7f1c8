/*
 * Keeps the tournament state in statics, with one SeriesState for each of the three series a
 * player can be in together. Series turns a TournamentSeries into a reference to its state, so
 * code can work on any series without repeating itself for each. The reference members at the end
 * are second names for fields of those same states, not copies: a write through either name is
 * seen through both. Values that belong to no single series, such as points and the schedule
 * phase, sit directly in TournamentMemory.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TournamentStatistic.h"
#include "platform/backend/wire/Records.h"
#include "platform/base/JsonFwd.h"

namespace kestrune {

/// A player can be in two official tournaments and a custom one at once.
enum class TournamentSeries { left, right, custom };

/// What the game knows of one series. Times are seconds.
struct SeriesState {
    // Each entry of placement starts at this value, so test for it before using an entry as a
    // position.
    static constexpr int NoPosition = 99;

    // Empty means that there is no statistic, which differs from a statistic holding zero; test it
    // before reading.
    std::optional<TournamentStatistic> statistic;
    std::optional<TournamentStatistic> newStatistic;  ///< as last read from the leaderboard
    bool paid = false;
    bool prizeWasDue = false;                 ///< at the last status read
    bool prizeClaimed = false;                ///< the backend is being asked whether it is still owed
    int roundNumber = 0, roundNumberOld = 0;  ///< 0 not started, 1-4 the ladder, 5 decided
    // Compare this with serverTimeTracked only: an end of 1000 against a tracked 940.5 leaves 59.5
    // seconds.
    std::int64_t roundEndTime = 0;            ///< on the tournament's clock
    int roundEndWarning = 0;
    // This counts on a different clock from roundEndTime, so the two must not be subtracted from
    // each other.
    float roundEndRealtime = 0;         ///< on the engine's unscaled clock
    double serverTimeTracked = 0;       ///< the tournament's clock, advanced locally
    double timerOld = 0, timerNew = 0;  ///< the fresh value of that clock last applied, and the newest
    // This list and roundPosition both start empty, so check the size before indexing by round.
    std::vector<std::map<int, std::string>> roundPlacements;  ///< for each round, ladder slot to player name
    std::vector<int> roundPosition;                           ///< the player's slot in each round
    int roundChangeDelay = 0;                                 ///< status reads to wait after a round change
    // Indexes run one below the round, so round 1 is at 0 and round 5 at 4. All five values are
    // spelled out because an entry left off the list would become 0, not NoPosition.
    std::array<int, 5> placement{NoPosition, NoPosition, NoPosition, NoPosition, NoPosition};  ///< in rounds 1 to 5
};

/// The tournaments. The operations are defined in tournaments/.
struct TournamentMemory {
    using TournamentSeries = kestrune::TournamentSeries;
    // Numbering runs on from Bracket, so Index is 2 and RadialVsWorld is 10. A new kind inserted
    // in the middle would shift those after it. As a scoped enum it needs a cast before it can be
    // compared with the int that GetRaceTournamentID returns.
    enum class RaceTournament {
        Bracket = 1,
        Index,
        x275,
        Nitrous,
        UltraStreet,
        NoTime,
        OutlawDragRadial,
        OutlawProMod,
        InsaneProMod,
        RadialVsWorld,
        Invalid = 99
    };

    // In seconds
    static constexpr std::int64_t cooldownTimeBetweenRounds = 180;
    static constexpr float tournamentRoundTimerGap = 20;
    static constexpr float tournamentJoinRaceTimerGap = 60;
    static constexpr float roundEndWarningTimeRemaining = 90;

    static inline std::string RaceStatus = "Off", RaceStatusOld = "Off";  ///< the phase of the official schedule
    static inline SeriesState leftSeries, rightSeries, customSeries;
    // Returns the state itself, not a copy: after Series(TournamentSeries::left).roundNumber = 2,
    // leftTournamentRoundNumber also reads 2. Keep the result in a reference, since a plain auto
    // variable would copy the whole state and lose later writes. A value that is neither custom
    // nor left ends up at the right series.
    static SeriesState& Series(TournamentSeries series) {
        if (series == TournamentSeries::custom) return customSeries;
        return series == TournamentSeries::left ? leftSeries : rightSeries;
    }

    static inline int TournamentIndex = 0;
    static inline int TournamentRoundNumber = 0, TournamentRoundNumberOld = 0;
    static inline std::int64_t TournamentRoundStartTime = 0;
    static inline float TournamentRoundCounter = 300;
    static inline float QualifierCountDown = 0;  ///< seconds
    static inline bool createdTournamentRace = false, createdCustomTournamentRace = false;
    // The key and the data below are separate optionals, so one can be set while the other is
    // empty; test each before use.
    static inline std::optional<Backend::EntityKey> customTournament;
    static inline std::optional<Backend::GroupObjects> customTournamentData;
    static inline int AdminTournamentID = -1;
    static inline bool ActivateCustomTournamentStatusHeader = false;
    static inline bool resetTournamentTimes = false;
    static inline float roundStatusRefreshTimer = 0;  ///< seconds until the memberships are read again

    static inline std::string RaceTypeEntered;
    static inline int RoundEntered = 0;
    static inline int RaceEffortMade = 0;  ///< races run in this phase
    static inline int WhichRace = 0;
    static inline bool TournamentLaneChoice = false;

    // Championship points, and the copies last uploaded
    static inline int BracketPoints = 0, IndexPoints = 0, x275Points = 0, NXPoints = 0, USPoints = 0, NTPoints = 0,
                      ODRPoints = 0, OPMPoints = 0, IPMPoints = 0, RvWPoints = 0;
    // Each total needs its partner here. With BracketPoints at 40 and BracketPointsOld at 25, the
    // difference shows that the newer total has not been uploaded.
    static inline int BracketPointsOld = 0, IndexPointsOld = 0, x275PointsOld = 0, NXPointsOld = 0, USPointsOld = 0,
                      NTPointsOld = 0, ODRPointsOld = 0, OPMPointsOld = 0, IPMPointsOld = 0, RvWPointsOld = 0;

    // The string this returns has the type that TournamentKey2Series accepts, and that function's
    // result selects a state through Series.
    static std::string GetTournamentKey(std::string_view gameSubScreen);
    static TournamentSeries TournamentKey2Series(std::string_view key);
    static int GetRaceTournamentID(std::string_view name);
    // The braces build the result straight from the integer, so TournamentStatistic must stay
    // constructible from an int without an explicit constructor. No range is checked at this
    // point.
    static TournamentStatistic ParseTournamentStatistic(int data) { return {data}; }
    static int NumberOfRoundWins(const TournamentStatistic& stat);
    // Only the first argument can be changed through its reference; the fresh reading is left as
    // it was.
    static void UpdateTournamentStatistic(std::optional<TournamentStatistic>& old,
                                          const std::optional<TournamentStatistic>& fresh);
    static void ClearTournamentState();
    static double GetRoundCooldownTime(int round);

    /// Every ten seconds.
    static void ReadRoundNumber();
    /// Every frame.
    static void UpdateGeneralTournamentStatuses();
    static void ProcessGroupMemberships();
    static void ReadRoundStatus(const Backend::EntityKey& group, TournamentSeries series, bool isCompetitor);
    // All three are double references, so the compiler cannot catch a swapped pair. The order is
    // timerOld, timerNew, serverTimeTracked, which differs from the field order in SeriesState,
    // where the tracked time comes first.
    static void UpdateTournamentTimers(double& old, double& fresh, double& tracked);
    static void UpdateJoinRaceStartTimerForTournament(TournamentSeries series);
    static void UpdateOfficialTournamentState(TournamentSeries series, const Json& status,
                                              const Backend::GroupObjects& response, bool isCompetitor);
    // No series is passed because there is just one custom state; the group's key is passed
    // instead.
    static void UpdateCustomTournamentState(const Json& status, const Backend::EntityKey& group,
                                            const Backend::GroupObjects& response, bool isCompetitor);
    static void TournamentPaid(std::string_view gameSubScreen);

    // The first three arguments are plain ints in a row, so a mix-up compiles silently. The end
    // time is a double here but an integer in SeriesState; whole seconds convert exactly up to 2
    // to the power of 53, far beyond epoch times.
    static void AdvanceRound(int roundNumber, int completedRaces, int playersInRound,
                             const Backend::GroupObjects& result, const Json& status, double serverTimeTracked,
                             double roundEndTime, const std::string& tournamentName);
    static void IncrementRound(const Backend::GroupObjects& result, const Json& status, double serverTimeTracked,
                               double roundEndTime, const std::string& reason, int expectedCurrentRound,
                               const std::string& tournamentName);
    static void UpdateRoundEndWarning(const Backend::GroupObjects& result, const Json& status, int expectedCurrentRound,
                                      const std::string& tournamentName);
    static void AutoLeaveCustomTournament(const Backend::EntityKey& tournamentGroup);
    // The statistic comes by value, so changes to it inside the function do not reach the caller's
    // copy.
    static void ProcessCustomTournamentStatistics(const Backend::GroupObjects& response, const std::string& reason,
                                                  TournamentStatistic stat);

    // Each series by name
    static constexpr auto &leftTournamentStatistic = leftSeries.statistic,
                          &rightTournamentStatistic = rightSeries.statistic,
                          &customTournamentStatistic = customSeries.statistic;
    // These can be constexpr because the series are static objects with fixed addresses; the
    // values behind them stay writable. Assigning a whole new SeriesState to a series also shows
    // through its names, since the fields keep their place.
    static constexpr auto &leftTournamentPaid = leftSeries.paid, &rightTournamentPaid = rightSeries.paid,
                          &customTournamentPaid = customSeries.paid;
    static constexpr auto &leftTournamentRoundNumber = leftSeries.roundNumber,
                          &rightTournamentRoundNumber = rightSeries.roundNumber,
                          &customTournamentRoundNumber = customSeries.roundNumber;
    static constexpr auto &leftTournamentRoundNumberOld = leftSeries.roundNumberOld,
                          &rightTournamentRoundNumberOld = rightSeries.roundNumberOld,
                          &customTournamentRoundNumberOld = customSeries.roundNumberOld;
    static constexpr auto &leftTournamentRoundEndTime = leftSeries.roundEndTime,
                          &rightTournamentRoundEndTime = rightSeries.roundEndTime,
                          &customTournamentRoundEndTime = customSeries.roundEndTime;
    static constexpr auto &leftTournamentRoundEndWarning = leftSeries.roundEndWarning,
                          &rightTournamentRoundEndWarning = rightSeries.roundEndWarning,
                          &customTournamentRoundEndWarning = customSeries.roundEndWarning;
    static constexpr auto &leftTournamentRoundEndRealtime = leftSeries.roundEndRealtime,
                          &rightTournamentRoundEndRealtime = rightSeries.roundEndRealtime,
                          &customTournamentRoundEndRealtime = customSeries.roundEndRealtime;
    static constexpr auto &leftTournamentServerTimeTracked = leftSeries.serverTimeTracked,
                          &rightTournamentServerTimeTracked = rightSeries.serverTimeTracked,
                          &customTournamentServerTimeTracked = customSeries.serverTimeTracked;
    static constexpr auto &leftTournamentTimerOld = leftSeries.timerOld,
                          &rightTournamentTimerOld = rightSeries.timerOld,
                          &customTournamentTimerOld = customSeries.timerOld;
    static constexpr auto &leftTournamentTimerNew = leftSeries.timerNew,
                          &rightTournamentTimerNew = rightSeries.timerNew,
                          &customTournamentTimerNew = customSeries.timerNew;
    // Each name refers to the vector object, not to its elements, so it stays valid when the list
    // grows or is replaced.
    static constexpr auto &leftRoundPlacements = leftSeries.roundPlacements,
                          &rightRoundPlacements = rightSeries.roundPlacements,
                          &customRoundPlacements = customSeries.roundPlacements;
    static constexpr auto &leftRoundPosition = leftSeries.roundPosition,
                          &rightRoundPosition = rightSeries.roundPosition,
                          &customRoundPosition = customSeries.roundPosition;
    static constexpr auto &leftRoundChangeDelay = leftSeries.roundChangeDelay,
                          &rightRoundChangeDelay = rightSeries.roundChangeDelay,
                          &customRoundChangeDelay = customSeries.roundChangeDelay;
    // The custom series has no such alias; its fresh reading is reached as
    // customSeries.newStatistic.
    static constexpr auto &newLeftTournamentStatistic = leftSeries.newStatistic,
                          &newRightTournamentStatistic = rightSeries.newStatistic;
    // Binding to single elements works because std::array stores them inside the static object. A
    // vector's elements live on the heap and could not be bound this way.
    static constexpr int &Round1LeftPosition = leftSeries.placement[0], &Round1RightPosition = rightSeries.placement[0];
    static constexpr int &Round2LeftPosition = leftSeries.placement[1], &Round2RightPosition = rightSeries.placement[1];
    static constexpr int &Round3LeftPosition = leftSeries.placement[2], &Round3RightPosition = rightSeries.placement[2];
    static constexpr int &Round4LeftPosition = leftSeries.placement[3], &Round4RightPosition = rightSeries.placement[3];
    static constexpr int &Round5LeftPosition = leftSeries.placement[4], &Round5RightPosition = rightSeries.placement[4];
};

}  // namespace kestrune
