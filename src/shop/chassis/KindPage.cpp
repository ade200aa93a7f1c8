/*
 * Draws a chassis page from a `KindCatalogue`, with `Memory::PartIndex` as both the shown level
 * and the value that a trade would write. The level determines the kind, the options may move it
 * within that kind, and the arrows move it to a neighbour. Each pass ends by writing the level
 * into the preview build and drawing the trade block.
 */
#include "shop/chassis/KindPage.h"

#include "core/Memory.h"
#include "garage/hubs/Hubs.h"
#include "shop/Layout.h"
#include "shop/chassis/OptionRow.h"

namespace kestrune {
namespace {

// The shown level has to lie within one of the kinds; otherwise the result equals their number and
// is no valid index.
int ShownKind(const KindCatalogue& page) {
    const auto shown = std::ranges::find_if(page.kinds, [](const PartKind& k) { return k.Has(Memory::PartIndex); });
    return static_cast<int>(shown - page.kinds.begin());
}

/// The level at which the arrows enter the kind `to`.
int EntryLevel(const KindCatalogue& page, const PartKind& from, const PartKind& to) {
    const int installed = page.field.Read(Memory::VehicleID);
    if (!page.optionsAreParts && to.Has(installed)) return installed;
    // With `keepsOption`, level 6 of a kind that starts at 4 leads to 9 in one that starts at 7.
    // Both kinds therefore need equally many levels.
    return to.first + (page.keepsOption ? Memory::PartIndex - from.first : 0);
}

Shop::Offer OfferOf(const KindCatalogue& page, int number) {
    const int installed = page.field.Read(Memory::VehicleID), owned = page.field.Read(Memory::VehiclePartsInventory);
    const PartKind& kind = page.kinds[number];
    if (page.optionsAreParts ? installed == Memory::PartIndex : kind.Has(installed)) return Shop::Offer::Installed;
    if (owned >= kind.first) return Shop::Offer::InInventory;
    // Owning a kind's first level counts as owning the kind. With only the first kind owned, the
    // second sells for cash or gold and the third for gold alone, unless `cashBuysAny` is set.
    const bool inReach = page.cashBuysAny || number == 0 || owned >= page.kinds[number - 1].first;
    return inReach ? Shop::Offer::CashOrGold : Shop::Offer::GoldOnly;
}

}  // namespace

void KindPage::DrawPage(Gui& gui) {
    const auto& [field, kinds] = std::tie(catalogue_.field, catalogue_.kinds);
    Shop::Levels{.last = kinds.back().last}.Admit(field.Read(Memory::VehicleID));
    const int number = ShownKind(catalogue_);
    const PartKind& kind = kinds[number];

    DrawFrames(gui);
    Describe(gui, kind);
    DrawOptions(gui, kind);
    gui.Label(Shop::OnScreen(kind.picture), kind.style);
    Shop::DrawTitle(gui, catalogue_.title);
    Shop::DrawPartName(gui, kind.name);

    // Built after the options, which may have moved the level, and before the arrows, so the trade
    // block still deals with the kind drawn in this pass.
    Shop::Deal deal{OfferOf(catalogue_, number), kind.price, field.With(Memory::VehicleID, Memory::PartIndex)};
    if (catalogue_.removable) deal.removed = field.With(Memory::VehicleID, 0);
    if (catalogue_.optionsAreParts) deal.installedStatus = "Installed";
    if (const int turn = Shop::RightFrameArrows(gui, Shop::PartArrowsTop, number > 0, &kind != &kinds.back()))
        Memory::PartIndex = EntryLevel(catalogue_, kind, kinds[number + turn]);
    ChassisMenu::VehicleID = field.With(Memory::VehicleID, Memory::PartIndex);
    Shop::DrawBuyBlock(gui, deal);
}

void KindPage::DrawOptions(Gui& gui, const PartKind& kind) {
    int level = kind.first;
    for (const std::string_view option : OptionsOf(kind)) {
        const float x = kind.firstOption.x;
        const float y = kind.firstOption.y + Shop::OptionPitch * static_cast<float>(level - kind.first);
        const Rect box = Shop::AtLeft(x, y, 0, 0), caption = Shop::AtLeft(x + 0.025f, y - 0.0075f, 0.15f, 0.05f);
        if (Shop::OptionRow(gui, {box.x, box.y}, caption, option, level == Memory::PartIndex)) {
            Memory::PartIndex = level;
            // An owned setting goes into the car at once; otherwise the choice only changes the
            // preview. `Never` is 10, which a single digit cannot reach.
            if (catalogue_.field.Read(Memory::VehiclePartsInventory) >= kind.adjustableFrom)
                Shop::Install(catalogue_.field.With(Memory::VehicleID, level));
        }
        ++level;
    }
}

}  // namespace kestrune
