#pragma once

#include "shop/body/BodyPage.h"

namespace kestrune {

/// Sells the ride heights.
class PaintBody : public BodyPage {
    void ChooseFirstPart() override;
    void DrawPage(Gui& gui) override;
};

}  // namespace kestrune
