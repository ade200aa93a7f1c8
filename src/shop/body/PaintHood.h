#pragma once

#include <vector>

#include "shop/body/BodyPage.h"
#include "vehicle/Previews.h"

namespace kestrune {

/// Sells hoods, and shows each on the car. The arrows visit the owned ones first.
class PaintHood : public BodyPage, public HoodPreview {
    void ChooseFirstPart() override;
    void OnSwitchOff() override;
    void DrawPage(Gui& gui) override;

    void PopulateHoodsLists();
    void Show(int hood);
    void ShowFittedHood();
    void HandlePremiumHoods(Gui& gui);

    std::vector<int> hoods_;  ///< in the order of the arrows
};

}  // namespace kestrune
