#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "race/timing/TimingSystem.h"

namespace kestrune {

/// The television set around a replay, with its buttons. It removes itself from a scene that is driven.
class ReplayControl : public Component {
    /// What the slip showed before the replay. The scene resets and rejudges the run; this is put back afterwards.
    struct Outcome {
        Lane winner;
        std::string winnerText;
        std::string analysisText;
        RoundMoney money;
        RunPayout paid;
        std::array<float, 5> shiftRpms;
    };

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    void EndReplay() const;

    std::optional<Outcome> outcome_;
    float slideCounter_ = 0;  ///< seconds for which the frame has shown
};

}  // namespace kestrune
