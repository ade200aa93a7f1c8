#pragma once

#include "shop/ShopPage.h"

namespace kestrune {

/// Sells gearboxes, converters and gear modules, and warns of harmful settings. `DragDropSystem` draws the chips and
/// their slots over it.
class ChassisTrans : public ShopPage {
public:
    static constexpr int ChipSets = 4;
    static inline int PartIndex = 1;  ///< the chip set on offer

    ChassisTrans();

private:
    static constexpr float FlashPeriod = 3;  ///< seconds

    void OnOpen() override;
    void OnFrame() override;
    void DrawPage(Gui& gui) override;

    float fFlash = FlashPeriod;  ///< what is left of the stall warning's red and silver
};

}  // namespace kestrune
