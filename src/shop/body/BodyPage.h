#pragma once

#include "garage/TBOrbit.h"
#include "shop/ShopPage.h"

namespace kestrune {

/// A page that sells body parts, with the whole car in view.
class BodyPage : public ShopPage {
protected:
    BodyPage() : ShopPage(BodyLook) {}

    /// Chooses the part that the page opens on.
    virtual void ChooseFirstPart() = 0;

private:
    void OnOpen() final {
        TBOrbit::GraphicsMenu = false;
        ChooseFirstPart();
    }
};

}  // namespace kestrune
