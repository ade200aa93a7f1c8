#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "core/Lane.h"
#include "core/RaceTypes.h"
#include "platform/scene/Component.h"
#include "race/timing/StripLayout.h"
#include "race/timing/TrackSignDisplayText.h"
#include "race/timing/TreePhase.h"
#include "race/timing/WinCondition.h"

namespace kestrune {

struct TrackFixtures;

/// What a run reset wipes of one lane. Times are on the race clock, and 0 until they have happened.
struct LaneRun {
    int phase = TreePhase::Idle;
    bool preStaged = false;
    bool staged = false;
    double stageCountStart = 0;  ///< seconds for which the lane has been staged with its tree idle
    double stageCount = 0;       ///< when its tree started
    double raceTimer = 0;        ///< when its car left the stage beam
    double waitToReset = 0;      ///< room time until which a car that broke out waits for the other
    double opponentDue = 0;      ///< room time by which the other car had to be home, once this one had stopped
    double heardAt = 0;          ///< room time at which a human driver's newest packet for this lane was sent
    bool timedOut = false;       ///< fouled for not being home in time: his figures stay wiped for the run

    // Set by the car as it passes the marks.
    bool sixtyFoot = false;
    bool eighthFinish = false;
    bool quarterFinish = false;

    // Seconds added to each mark's time, to hide the physics step.
    float sixtyFootJitter = 0;
    float eighthJitter = 0;
    float quarterJitter = 0;
};

struct LaneTiming : LaneRun {
    bool treeOn = false;  ///< the player's car is in this lane's entry zone
    bool backUp = false;  ///< a car has rolled through the beams
    std::optional<TrackSignDisplayText> sign;
};

/// The dollars earned in a run. A career tournament adds them up over its rounds.
struct RoundMoney {
    int burnout = 0;
    int courtesy = 0;
    int reaction = 0;
    int shifting = 0;
    int fullPass = 0;
    int safeStop = 0;
    int streak = 0;
    int roundWin = 0;

    int WithoutRoundWin() const { return burnout + courtesy + reaction + shifting + fullPass + safeStop + streak; }
    int Total() const { return WithoutRoundWin() + roundWin; }
};

/// What the end of a run has paid, as its slip shows it: the lines of round money that were credited in cash, with a
/// place's cash in the round win, and the gold of a place.
struct RunPayout {
    RoundMoney cash;
    int gold = 0;
};

/// The clock of a race scene: it starts the trees, takes the figures and feeds the judge and the boards.
/// Both lanes are timed on every device; a human opponent's beams and figures arrive in the car stream.
class TimingSystem : public Component {
public:
    explicit TimingSystem(std::shared_ptr<TrackFixtures> fixtures) : fixtures(std::move(fixtures)) {}

    /// Empty outside the timed race scenes.
    static inline Handle<TimingSystem> instance;
    static inline std::unique_ptr<IWinCondition> race;
    static PerLane<LaneTiming> lanes;
    static RoundMoney money;
    /// Written by the race's end; empty until then.
    static RunPayout paid;
    static LaneTiming& Of(Lane lane) { return lanes[lane]; }

    /// Asks for a run reset on the next frame.
    static inline bool ResetGameStats = false;
    /// World z of the finish line.
    static inline int RaceDistance = 426;
    /// Seconds left for the second car to stage. Time is up at -1.
    static inline float TreeCountStart = 0;
    /// Extra seconds of staging before a two-lane tree may start, as the room's master sends them.
    static inline float TreeDelay = 0;
    /// Seconds until a tournament car is released without an opponent. Changing the second one restarts the count.
    static inline float JoinRaceStart = 180;
    static inline float JoinRaceStartTimerNew = 180;

    static int &lightIndexL, &lightIndexR;
    static int &RoundMoneyBurnout, &RoundMoneyCourtesy, &RoundMoneyReaction, &RoundMoneyShifting;
    static int &RoundMoneyFullPass, &RoundMoneySafeStop, &RoundMoneyStreak, &RoundMoneyRoundWin;

    /// Tells the judge and reprints the slip boards.
    static void Fouled(Lane lane, FoulType foul);
    static void CheckForRedLightForOpponent(Lane lane, float reaction);
    /// Miles per hour for a car speed in scene units.
    static float CalculateSpeed(float speed);
    /// The reaction money once a reaction is taken: a perfect light makes it 1000, a good one adds to what was carried.
    static int ReactionMoneyAfter(int carried, float reaction);
    /// Clears the lanes, figures, result and round money of the last run.
    static void ForgetRun();

    /// Seconds that the opponent's packets took. Without samples the least and most are 0, and the mean is not a
    /// number, which the race's events record as no value.
    void UpdateLatency(double latency);
    double GetMinLatency() const { return minLatency_; }
    double GetMaxLatency() const { return maxLatency_; }
    double GetMeanLatency() const {
        return latencyCount_ == 0 ? std::numeric_limits<double>::quiet_NaN() : sumLatency_ / latencyCount_;
    }

    const std::shared_ptr<TrackFixtures> fixtures;
    /// Follows the room's clock without ever waiting for it.
    double SyncedTime = 0;
    bool canReStage = true;
    /// The start time of this run's trees is fixed.
    bool treeSynced = false;
    /// Cleared to have the dial-in displays written anew.
    bool IsDialInDisplayInit = false;

private:
    struct RunState {
        double greenTime = 0;  ///< when the player's green came on
        bool reactionTaken = false;
        unsigned opponentFiguresShown = 0;  ///< one bit a figure
        Lane oldWinner = Lane::None;
        float winFlareCount = 0;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ResetStats();

    // TreeSequence.cpp
    void CountDownStagingTimeLimit();
    void StartTree();
    void CountStaging(Lane lane);
    void ExecuteTreeLights(Lane lane);

    // TimingFigures.cpp
    void CalculateReactionTimeFor(Lane lane);
    void TakeOwnReaction(Lane lane);
    void CalculateElapsedTime();
    static void ShowRecordedFigures(Lane lane);

    // TimingResults.cpp
    void FollowRace();
    void CalculateTotalPackages();
    void UpdateOpponentsSignDisplay();
    bool DidLaneStatisticsChange(Lane lane);
    void UpdateSignDisplaysOnWinnerChanged();
    void DisplayDialIn();
    void DisplayWinRunningLights();
    static void BuildTimeTicket();
    /// Reprints the slip boards and the lane's scoreboard.
    static void ShowFigures(Lane lane);

    RunState run_;
    Distance raceDistance_ = Distance::QuarterMile;
    double minLatency_ = 0;
    double maxLatency_ = 0;
    double sumLatency_ = 0;
    int latencyCount_ = 0;
};

/// In a room of racing size. Larger rooms only gather a tournament's field, and nothing is timed in them.
bool InTimedRoom();

}  // namespace kestrune
