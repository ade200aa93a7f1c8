#pragma once

#include "shop/engine/EnginePage.h"

namespace kestrune {

/// Sells whole engines. It is also the page that the engine hubs show their sheet with.
class EngineCrate : public EnginePage {
    void DrawPart(Gui& gui) override;
};

}  // namespace kestrune
