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
    /// Goes to that hood's place in the list, or to the first when it has none.
    void Show(int hood);
    void ShowAt(int place);
    void ShowFittedHood();
    void BoundHoodIDToProperRange();
    void HandlePremiumHoods(Gui& gui);

    std::vector<int> hoods_;  ///< in the order of the arrows
    int shown_ = 0;           ///< the arrows' place in `hoods_`; the hood on show may be another, within the body's
    /// The highest hood id of the body's models, and of its standard hoods.
    int totalHoodAmount_ = 0, standardHoodAmount_ = 0;
};

}  // namespace kestrune
