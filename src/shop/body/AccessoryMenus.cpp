/*
 * Steps through the accessories of the current car's body, and previews, fits, removes or sells
 * the one on show. Reset reads and sorts the list so that each menu is one unbroken run, and the
 * arrows rely on those runs to find where a menu starts and ends. The cursor shown_ changes
 * through Show, which also hands the matching list to the preview. HandleAccessoriesGUI indexes
 * the list with shown_ unchecked, so a menu must be open when it is called.
 */
#include "shop/body/AccessoryMenus.h"

#include "core/LangResolver.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/body/PremiumParts.h"
#include "vehicle/Previews.h"

namespace kestrune {
namespace {

struct MenuNames {
    const char *menu, *part;
};

/// By `Accessory::accessory_id`. The last is for any other.
constexpr MenuNames Menus[] = {{"Body Style", "Body Style"},   {"Front Bumper", "Front Bumper"},
                               {"Rear Bumper", "Rear Bumper"}, {"Bed Options", "Bed"},
                               {"Grill Options", "Grill"},     {"Roof Options", "Roof"},
                               {"Accessory", "Accessory"}};

// The size_t turns a negative id into a huge number, so -1 and 9 both end at index 6, the last
// row.
const MenuNames& NamesOf(int menu) { return Menus[std::min<size_t>(menu, std::size(Menus) - 1)]; }

bool IsFitted(const Accessory& accessory) {
    return Memory::IsAccessoryInstalled(accessory.unique_id, Memory::VehicleExtendedID);
}

void Preview(std::vector<int> accessories) {
    WingPreview::accessoriesToView = std::move(accessories);
    Memory::InstallNewAccessory = true;
}

/// By menu; in each the default, then the bought, then the others.
void SortAccessories(std::vector<Accessory>& accessories) {
    std::ranges::sort(accessories, {}, [](const Accessory& one) {
        // False sorts before true, hence the negations. The unique_id settles ties, so the order
        // does not depend on the order of the files.
        return std::tuple(one.accessory_id, !one.isDefault, !Premium::Accessories.Owns(one.unique_id), one.unique_id);
    });
}

}  // namespace

void AccessoryMenus::Reset() {
    accessories_ = ResourceFiles().ReadAvailableAccessories(Memory::GetVehicleBodyId());
    SortAccessories(accessories_);
    Show(-1);
}

void AccessoryMenus::Refresh() {
    // Noted before Reset, which closes the menu. The old place is of no use afterwards, as a
    // bought accessory moves ahead of the unbought ones.
    const int menu = IsOpen() ? accessories_[shown_].accessory_id : -1;
    Reset();
    for (int place = 0; place < std::ssize(accessories_); ++place) {
        // The menu's first entry opens it, fitted or not; after that only a fitted one takes over.
        if (accessories_[place].accessory_id == menu && (!IsOpen() || IsFitted(accessories_[place]))) Show(place);
    }
}

int AccessoryMenus::FirstOfMenuAt(int place) const {
    // This lets DrawMenuArrows ask for the menu before the first one and get none.
    if (place < 0) return -1;
    const auto first = std::ranges::find(accessories_, accessories_[place].accessory_id, &Accessory::accessory_id);
    return static_cast<int>(first - accessories_.begin());
}

void AccessoryMenus::Show(int place) {
    shown_ = place;
    Preview(IsOpen() ? InstallAccessory(accessories_[place]) : Memory::VehicleExtendedID.accessoriesID);
}

std::vector<int> AccessoryMenus::InstallAccessory(const Accessory& accessory) const {
    std::vector<int> fitted = Memory::VehicleExtendedID.accessoriesID;
    for (const Accessory& other : accessories_) {
        // Clears the whole menu, this accessory included, so the id added below cannot stand
        // twice. With 3 and 8 fitted and a menu of 3 and 4, installing 4 gives 8, 4.
        if (other.accessory_id == accessory.accessory_id) std::erase(fitted, other.unique_id);
    }
    fitted.push_back(accessory.unique_id);
    return fitted;
}

bool AccessoryMenus::DrawMenuArrows(Gui& gui) {
    const int first = FirstOfMenuAt(shown_), count = static_cast<int>(accessories_.size());
    // With no menu open, first is -1 and the loop stops at once, so next is place 0.
    int next = shown_ + 1;
    while (next < count && FirstOfMenuAt(next) == first) ++next;

    const int turn = Shop::LeftFrameArrows(gui, Shop::PartArrowsTop, IsOpen(), next < count);
    // The place first - 1 is the last of the menu before, and FirstOfMenuAt takes it to that
    // menu's start. From the first menu it gives -1, which closes the view.
    if (turn != 0) Show(turn > 0 ? next : FirstOfMenuAt(first - 1));
    gui.Label(Shop::AtLeft(0.012f, 0.5f, 0.2f, 0.05f), "MainTitle",
              Tr(IsOpen() ? NamesOf(accessories_[shown_].accessory_id).menu : "No Options"));
    return turn != 0;
}

void AccessoryMenus::HandleAccessoriesGUI(Gui& gui, const std::function<void()>& onBought) {
    const int first = FirstOfMenuAt(shown_);
    const bool more = shown_ + 1 < std::ssize(accessories_) && FirstOfMenuAt(shown_ + 1) == first;
    // Back leads to the start of the menu.
    if (const int turn = Shop::RightFrameArrows(gui, Shop::PartArrowsTop, shown_ > first, more))
        Show(turn > 0 ? shown_ + 1 : first);

    // A copy, because onBought can reach Refresh, which replaces the list that a reference would
    // point into.
    const Accessory accessory = accessories_[shown_];
    gui.Label(Shop::AtLeft(0.015f, 0.18f, 0.195f, 0.25f), "MainTitle",
              Tr("Custom Accessories Bring A Unique Look To Your Vehicle."));
    Shop::DrawTitle(gui, "Accessories");
    gui.Label(At(0.803f, 0.17f, 0.17f, 0.16f), "Accessory");
    Shop::DrawPartName(gui, fmt::format("{} {}", Tr(NamesOf(accessory.accessory_id).part), shown_ - first + 1));
    HandleAccessories(gui, accessory, onBought);
}

void AccessoryMenus::HandleAccessories(Gui& gui, const Accessory& accessory, const std::function<void()>& onBought) {
    Premium::Part part{Premium::Accessories, accessory.unique_id};
    part.extended.accessoriesID = InstallAccessory(accessory);
    if (accessory.isDefault) {
        // The default counts as installed while nothing else of its menu is fitted, even if its
        // own id is not in the car's list.
        const bool replaced = std::ranges::any_of(accessories_, [&accessory](const Accessory& other) {
            return other.accessory_id == accessory.accessory_id && other != accessory && IsFitted(other);
        });
        Premium::DrawOwned(gui, part, !replaced);
    } else if (IsFitted(accessory)) {
        // InstallAccessory has put this id in the list; without it the menu is left empty and the
        // other menus keep their parts.
        std::erase(part.extended.accessoriesID, part.id);
        if (!Shop::DrawBuyBlock(gui, {.offer = Shop::Offer::Installed, .removed = part.build})) return;
        part.Fit();
        Preview(part.extended.accessoriesID);
    } else if (!part.kind.Owns(part.id)) {
        Premium::DrawOffer(gui, part, onBought);
    } else if (Premium::DrawOwned(gui, part, false)) {
        Preview(part.extended.accessoriesID);
    }
}

}  // namespace kestrune
