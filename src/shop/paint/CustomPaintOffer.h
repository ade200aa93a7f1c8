#pragma once

#include "shop/ShopPage.h"

namespace kestrune {

/// Sells custom paint for one car, and then leads on to the page that the player asked for.
class CustomPaintOffer : public ShopPage {
protected:
    explicit CustomPaintOffer(const char* nextPage) : ShopPage(BodyLook), nextPage_(nextPage) {}

private:
    void DrawPage(Gui& gui) override;

    const char* nextPage_;
};

class PaintPurchasePaint : public CustomPaintOffer {
public:
    PaintPurchasePaint() : CustomPaintOffer("PaintSprayBody") {}

private:
    void OnOpen() override;
};

class PaintPurchaseGraphics : public CustomPaintOffer {
public:
    PaintPurchaseGraphics() : CustomPaintOffer("PaintGraphics") {}
};

}  // namespace kestrune
