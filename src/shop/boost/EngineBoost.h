#pragma once

#include "shop/engine/EnginePage.h"

namespace kestrune {

/// Sells nitrous, blowers, turbos and superchargers, for gold and for one car.
class EngineBoost : public EnginePage {
    void DrawPart(Gui& gui) override;
};

}  // namespace kestrune
