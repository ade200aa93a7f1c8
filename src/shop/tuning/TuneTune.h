#pragma once

#include "shop/ShopPage.h"

namespace kestrune {

/// Sells Pro Tuning. With it, the page leaves the car in view, and offers the six modes and the options panel.
class TuneTune : public ShopPage {
public:
    static inline bool bReset = false;  ///< the options panel is open

    TuneTune() : ShopPage(TuneLook) {}

private:
    /// What is open beside the options.
    enum class Panel { None, Paint, Cog };

    void DrawPage(Gui& gui) override;
    void DrawOffer(Gui& gui);
    void CycleColorsOnTuneOptionsForNonTunedCar(Gui& gui);

    // TuneOptions.cpp
    void DrawResetButtons(Gui& gui);
    void Toggle(Panel panel) { panel_ = panel_ == panel ? Panel::None : panel; }

    float TuneCount = 0;  ///< the clock by which the plates on offer light up in turn
    Panel panel_ = Panel::None;
};

}  // namespace kestrune
