#pragma once

#include <string_view>

#include "carbuild/AdderKits.h"
#include "platform/gui/Gui.h"

namespace kestrune {

/// A power adder, alone or on its crate engine, as a page offers it.
struct KitForSale {
    const AdderKit& kit;
    std::string_view name;
    int gold;
    /// Sold as a change of the adder's digit alone: the controller keeps its setting, and the purchase log has it as a
    /// change of the build. Otherwise the kit is fitted whole.
    bool adderOnly = false;
};

/// Its price or name, over the button that buys or fits it. The two places are shares of the screen's height.
void DrawKitRow(Gui& gui, const KitForSale& offer, float labelY, float buttonY);

/// Two of them, where the buy block has its gold and cash rows.
void DrawKitRows(Gui& gui, const KitForSale& first, const KitForSale& second);

}  // namespace kestrune
