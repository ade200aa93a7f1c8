#pragma once

#include "shop/ShopPage.h"

namespace kestrune {

/// A tuning page that covers the car.
class TunePage : public ShopPage {
protected:
    TunePage() : ShopPage(TuneLook) {}

    virtual void DrawPart(Gui& gui) = 0;

private:
    void DrawPage(Gui& gui) final {
        DrawFrames(gui);
        DrawPart(gui);
    }
};

/// Rear shocks, and the damping of the installed ones.
class TuneShocks : public TunePage {
    void DrawPart(Gui& gui) override;
};

/// Line lock, delay box, and the ignition control with its timing curves. Each includes those before it.
class TuneTiming : public TunePage {
    void DrawPart(Gui& gui) override;
};

/// The controller of the car's power adder, or the adders themselves while it has none.
class TuneControl : public TunePage {
    void DrawPart(Gui& gui) override;
};

/// Jugs for cash, which fill one car until the game ends, and drums for gold, which fill every car for good.
class TuneFuel : public TunePage {
    void DrawPart(Gui& gui) override;
};

class TuneGearing : public TunePage {
    void DrawPart(Gui& gui) override;
};

}  // namespace kestrune
