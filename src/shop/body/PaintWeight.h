#pragma once

#include "shop/body/BodyPage.h"

namespace kestrune {

/// Sells the steps of weight reduction. A car with one of them has all those before it.
class PaintWeight : public BodyPage {
    void ChooseFirstPart() override;
    void DrawPage(Gui& gui) override;
};

}  // namespace kestrune
