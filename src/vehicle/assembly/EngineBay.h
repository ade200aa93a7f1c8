#pragma once

#include "shop/body/ResourceFiles.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {

/// What decides the look of the engine bay.
struct BayBuild {
    int body = 1;
    int hood = 0;
    Adder adder = Adder::None;
    int intake = 0;
    OpenHoods premiumForms;  ///< of a hood from 10 up
    bool livery = false;     ///< the hood comes in a racer's own colours
};

struct BayModels {
    PartModel engine;
    std::string hood;  ///< never turned; empty on a body without one
    bool open = false;
    bool flat = false;  ///< the open hood is a premium one that lies flat
    PartModel scoop;    ///< covers a centrifugal supercharger, or the place for one

    bool operator==(const BayModels&) const = default;
};

BayModels ChooseBayModels(const BayBuild& build);

}  // namespace kestrune
