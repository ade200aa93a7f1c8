#include "shop/boost/KitRow.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

bool IsOwned(const AdderKit& kit) {
    return (kit.engine.empty() ? FlagOf(kit.adder).Read(Memory::PowerAdder) : kit.crateFlag.Read(Memory::Crate)) == 1;
}

bool IsInstalled(const AdderKit& kit) {
    const bool adderFitted = Build::AdderOf(Memory::VehicleID) == kit.adder;
    if (kit.engine.empty()) return adderFitted && (kit.adder != Adder::MultiStageNitrous || IsOwned(kit));
    // The two turbo engines are one engine, so only their adders tell them apart.
    const bool turbo = kit.adder == Adder::SingleTurbo || kit.adder == Adder::TwinTurbo;
    return kit.engine.starts_with(Build::CrateEngine.Text(Memory::VehicleID)) &&
           (!turbo || (adderFitted && IsOwned(kit)));
}

PurchasePayload PayloadOf(const KitForSale& offer) {
    if (!offer.loggedAsBuild) return {.kind = offer.kit.kind};
    return {.powerAdder = FlagOf(offer.kit.adder).With(Memory::PowerAdder, 1)};
}

}  // namespace

void DrawKitRow(Gui& gui, const KitForSale& offer, float labelY, float buttonY) {
    constexpr Shop::BuyRows Rows;
    const bool owned = IsOwned(offer.kit);
    if (owned)
        gui.Label(Rows.Label(labelY), "PartsText", Tr(offer.name));
    else
        gui.Label(Rows.Label(labelY), "GoldLabel", Shop::PriceText(offer.gold, " " + std::string(offer.name)));

    const Rect button = Rows.Button(buttonY);
    const std::string build = offer.kit.FittedTo(Memory::VehicleID);
    if (IsInstalled(offer.kit)) {
        Shop::Status(gui, button, "Installed");
    } else if (owned) {
        if (Shop::Action(gui, button, "Install")) Shop::Install(build);
    } else if (Shop::GoldButton(gui, button, offer.gold)) {
        Shop::BuyWithGold(offer.gold, build, PayloadOf(offer));
    }
}

void DrawKitRows(Gui& gui, const KitForSale& first, const KitForSale& second) {
    constexpr Shop::BuyRows Rows;
    DrawKitRow(gui, first, Rows.goldPrice, Rows.goldAction);
    DrawKitRow(gui, second, Rows.cashPrice, Rows.cashAction);
}

}  // namespace kestrune
