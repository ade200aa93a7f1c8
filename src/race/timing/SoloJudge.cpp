/*
 * Judges runs that are driven alone, where the player's own lane is always the winner and only the
 * score and the wording differ by mode. The shared base class waits for a foul or for a believable
 * time at the mode's distance, then hands the run to the mode's own `Conclude`. That step writes
 * the score or licence into `Memory` and returns the texts. A replay goes the same way but writes
 * no score and earns no licence.
 */
#include "race/timing/SoloJudge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Memory.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"

namespace kestrune {
namespace {

// As an upper bound it lets every finite reaction time pass, for the licences that do not test it.
constexpr float AnyReaction = std::numeric_limits<float>::infinity();
// Below anything the qualifying scores give for a clean run, so it differs from each new number.
constexpr int NoScore = -1;

/// Indexed by the licence held. Times are upper bounds and the speed a lower one.
constexpr LicenseTime NextLicenseNeeds[] = {
    {10.99f, AnyReaction, 0},  {9.99f, 0.10f, 0},         {8.99f, 0.05f, 0},
    {7.99f, AnyReaction, 175}, {6.99f, AnyReaction, 200},
};

/// Leaderboards rank high numbers first, so a time counts down from `best` in ten-thousandths.
int Score(float best, float seconds, float cap) {
    // An eighth mile in 8.5 s scores 2000000 - 85000 = 1915000. The cap holds slow runs at a
    // lowest score, 1800010 for 19.999 s. Rounding comes before the cast, which would otherwise
    // cut a product that lands just under a whole number.
    return static_cast<int>(std::nearbyint(best + -10000.f * std::min(cap, seconds)));
}

int ReactionScore(const LaneFigures& run) { return Score(2000000, run.reaction, 9.999f); }
int EighthScore(const LaneFigures& run) { return Score(2000000, run.eighthTime, 19.999f); }
int QuarterScore(const LaneFigures& run) { return Score(2000000, run.quarterTime, 19.999f); }
// A time under 6 s scores 0, below the 1800010 of the slowest eighth mile, even though the run
// itself is not fouled. Exactly 6 s still scores 1940000.
int IndexScore(const LaneFigures& run) { return run.eighthTime < 6.0f ? 0 : EighthScore(run); }

struct SoloRules {
    std::vector<FoulType> fouls;  ///< those that end the run
    Distance distance = Distance::QuarterMile;
    float leastTime = 0;  ///< a time up to this is not believed
};

class SoloJudge : public IWinCondition {
public:
    explicit SoloJudge(SoloRules rules) : rules_(std::move(rules)) {}

protected:
    /// Scores and words a run that is over, by `foul` or by finishing.
    virtual ResultText Conclude(FoulType foul, const LaneFigures& run) = 0;

private:
    bool Counts(FoulType foul) const override { return std::ranges::count(rules_.fouls, foul) > 0; }

    // No verdict means that the run goes on. A foul ends it without any time; a clean run needs a
    // time above `leastTime`, so with 4.5 a quarter mile of 4.4 s is passed over and one of 4.6 s
    // is concluded.
    std::optional<Verdict> UpdateWinner() final {
        const FoulType foul = GetFoul(Memory::Lane);
        const LaneFigures run = FiguresOf(Memory::Lane);
        if (foul == FoulType::None && run.TimeAt(rules_.distance) <= rules_.leastTime) return std::nullopt;
        return Verdict{Memory::Lane, Conclude(foul, run)};
    }

    SoloRules rules_;
};

class QualifyingJudge final : public SoloJudge {
public:
    QualifyingJudge(SoloRules rules, int (*score)(const LaneFigures&)) : SoloJudge(std::move(rules)), score_(score) {}

private:
    ResultText Conclude(FoulType foul, const LaneFigures& run) override {
        // A fouled run leaves the number of an earlier attempt in place.
        if (foul == FoulType::None && !Memory::Replay) {
            Memory::QualifyingNumber = score_(run);
            // Only a changed number is uploaded, and this one may equal that of an earlier tournament.
            Memory::QualifyingNumberOld = NoScore;
        }
        return ResultTexts::Qualifying(foul);
    }

    int (*score_)(const LaneFigures&);
};

class TestAndTuneJudge final : public SoloJudge {
public:
    TestAndTuneJudge() : SoloJudge({}) {}
    bool CanReStage() const override { return true; }

private:
    // Replaces the test against the rules' list, which is empty here, so that every foul is
    // reported.
    bool Counts(FoulType) const override { return true; }
    ResultText Conclude(FoulType foul, const LaneFigures&) override {
        return ResultTexts::TestAndTune(foul, Memory::Lane);
    }
};

class ListRacingJudge final : public SoloJudge {
public:
    ListRacingJudge() : SoloJudge({{FoulType::CrossedCenterLine, FoulType::RedLight}}) {}

private:
    void OnNewRun() override { foulStored_ = false; }

    ResultText Conclude(FoulType foul, const LaneFigures& run) override {
        if (!Memory::Replay) Store(foul, run);
        return ResultTexts::ListRace(foul, Memory::Lane);
    }

    void Store(FoulType foul, const LaneFigures& run) {
        if (foul == FoulType::None) {
            // 9.5 s scores 105000, and 20 s or more scores 0. Finished runs thus never fall to the
            // negative numbers of fouled ones.
            Memory::TheListNumber = Score(200000, run.quarterTime, 20);
        } else if (!std::exchange(foulStored_, true)) {
            // Only a changed number is uploaded, so fouled runs alternate between two.
            Memory::TheListNumber = Memory::TheListNumber == -1 ? -2 : -1;
        }
    }

    bool foulStored_ = false;
};

class LicenseJudge final : public SoloJudge {
public:
    LicenseJudge() : SoloJudge({{FoulType::CrossedCenterLine, FoulType::RedLight}}) {}

private:
    void OnNewRun() override {
        // Kept during a replay, which earns nothing itself and has to show the driven result.
        if (!Memory::Replay) earned_.reset();
    }

    ResultText Conclude(FoulType foul, const LaneFigures& run) override {
        // One run may raise the licence by one step only. Without the check on `earned_`, a
        // further call would measure the same run against the licence just gained: 7.5 s at 180
        // mph with a 0.04 reaction would climb from 0 to 4.
        if (foul == FoulType::None && !earned_ && !Memory::Replay) {
            const auto held = static_cast<License>(Memory::LicenseClass);
            earned_ = LicenseClassPassed(held, {run.quarterTime, run.reaction, run.quarterSpeed});
            if (earned_ != License::Failed) Memory::LicenseClass = static_cast<int>(*earned_);
        }
        return ResultTexts::LicenseTest(foul, earned_.value_or(License::Failed));
    }

    /// The result of the last driven test. It outlives the scene, so that the replay can repeat it.
    static inline std::optional<License> earned_;
};

std::unique_ptr<IWinCondition> MakeQualifyingJudge(std::string_view mode) {
    const auto make = [](SoloRules rules, auto score) { return std::make_unique<QualifyingJudge>(rules, score); };
    if (mode == "Bracket Qualifying") return make({{FoulType::RedLight}, Distance::QuarterMile}, ReactionScore);
    if (mode == "Index Qualifying") return make({{FoulType::Breakout}, Distance::EighthMile}, IndexScore);
    if (mode == "IPM Qualifying") return make({{}, Distance::QuarterMile, 4.5f}, QuarterScore);
    // Takes every qualifying mode not named above.
    return make({{}, Distance::EighthMile, 3.0f}, EighthScore);
}

}  // namespace

License LicenseClassPassed(License held, const LicenseTime& run) {
    const auto level = static_cast<size_t>(held);
    // There is no row for a driver past the end of the table, so the highest licence cannot be
    // bettered.
    if (level >= std::size(NextLicenseNeeds)) return License::Failed;
    const LicenseTime& needs = NextLicenseNeeds[level];
    const bool passed =
        run.elapsedTime <= needs.elapsedTime && run.reactionTime <= needs.reactionTime && run.MPH >= needs.MPH;
    // The row is that of the licence held, the result the one after it: at level 1, a run of 9.80
    // s with a 0.08 reaction meets 9.99 and 0.10 and earns level 2.
    return passed ? static_cast<License>(level + 1) : License::Failed;
}

std::unique_ptr<IWinCondition> MakeSoloJudge() {
    if (Options::IsQualifying()) return MakeQualifyingJudge(Memory::GameSubScreen);
    // List racing is looked at only within "TandT"; any other sub screen that is not qualifying
    // gets the licence test.
    if (Memory::GameSubScreen != "TandT") return std::make_unique<LicenseJudge>();
    if (Memory::ListRacing) return std::make_unique<ListRacingJudge>();
    return std::make_unique<TestAndTuneJudge>();
}

}  // namespace kestrune
