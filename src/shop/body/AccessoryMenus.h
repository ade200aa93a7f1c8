#pragma once

#include <functional>
#include <vector>

#include "platform/gui/Gui.h"
#include "shop/body/ResourceFiles.h"

namespace kestrune {

/// The wing page's second view: the accessories of the current car's body, one menu at a time.
class AccessoryMenus {
public:
    /// Reads the body's accessories, and shows none of them.
    void Reset();
    /// After a purchase. An open menu stays open, at what is fitted, if the body has that menu.
    void Refresh();

    bool IsOpen() const { return shown_ >= 0; }

    /// The left frame's arrows, which lead from the wings through the menus. True when one was pressed.
    bool DrawMenuArrows(Gui& gui);
    /// The rest of the page, while a menu is open.
    void HandleAccessoriesGUI(Gui& gui, const std::function<void()>& onBought);

private:
    /// Places in `accessories_` are -1 for none.
    int FirstOfMenuAt(int place) const;
    void Show(int place);
    /// The car's accessories with this one in place of its menu's.
    std::vector<int> InstallAccessory(const Accessory& accessory) const;
    void HandleAccessories(Gui& gui, const Accessory& accessory, const std::function<void()>& onBought);

    std::vector<Accessory> accessories_;  ///< by menu; in each the default, then the bought, then the others
    int shown_ = -1;
};

}  // namespace kestrune
