#pragma once

#include <memory>
#include <optional>

#include "core/Lane.h"
#include "race/timing/ResultTexts.h"

namespace kestrune {

/// The judge of a race scene: it collects each lane's worst foul and, once it can, writes `Memory::Winner`,
/// `Memory::WinnerText` and `Memory::AnalysisText`. Any later foul has the run judged again.
class IWinCondition {
public:
    virtual ~IWinCondition() = default;

    void DetermineWinner();
    void Fouled(Lane lane, FoulType foul);
    /// Begins a new run.
    void ResetFouls();
    FoulType GetFoul(Lane lane) const { return fouls_[lane]; }
    bool HasFouled() const { return fouls_[Lane::Left] != FoulType::None || fouls_[Lane::Right] != FoulType::None; }
    /// Whether a car that has finished may come round and stage again.
    virtual bool CanReStage() const { return false; }

protected:
    struct Verdict {
        Lane winner;
        ResultText text;
    };

    /// Asked each frame until it decides. Nothing while the run is still open.
    virtual std::optional<Verdict> UpdateWinner() = 0;
    virtual bool Counts(FoulType) const { return true; }
    virtual void OnNewRun() {}

private:
    void SetWinner(Verdict verdict);

    PerLane<FoulType> fouls_{};
    bool winnerDetermined_ = false;
};

/// The judge for the current mode.
std::unique_ptr<IWinCondition> DetermineRaceType();

}  // namespace kestrune
