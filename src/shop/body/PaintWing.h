#pragma once

#include "shop/body/AccessoryMenus.h"
#include "shop/body/BodyPage.h"
#include "vehicle/Previews.h"

namespace kestrune {

/// Sells wings and accessories, and shows each on the car. Wings 1 to 9 are three styles of three variants each.
class PaintWing : public BodyPage, public WingPreview {
    void ChooseFirstPart() override;
    void OnSwitchOff() override;
    void DrawPage(Gui& gui) override;

    void HandleWingsGUI(Gui& gui, const std::function<void()>& onBought) const;
    int WingBefore(int wing) const;

    int totalWingAmount = 0;       ///< the highest id that the body has
    int standardWingIDOffset = 0;  ///< which variant lies before the premium wings
    AccessoryMenus accessories_;
};

}  // namespace kestrune
