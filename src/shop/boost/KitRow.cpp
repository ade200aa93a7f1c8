#include "shop/boost/KitRow.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

bool IsOwned(const AdderKit& kit) {
    return (kit.engine.empty() ? FlagOf(kit.adder).Read(Memory::PowerAdder) : kit.crateFlag.Read(Memory::Crate)) == 1;
}

bool IsTurboEngine(const AdderKit& kit) {
    return !kit.engine.empty() && (kit.adder == Adder::SingleTurbo || kit.adder == Adder::TwinTurbo);
}

bool IsTwinTurboEngine(const AdderKit& kit) { return !kit.engine.empty() && kit.adder == Adder::TwinTurbo; }

bool IsInstalled(const AdderKit& kit) {
    const bool adderFitted = Build::AdderOf(Memory::VehicleID) == kit.adder;
    if (kit.engine.empty()) return adderFitted && (kit.adder != Adder::MultiStageNitrous || IsOwned(kit));
    const bool engineFitted = kit.engine.starts_with(Build::CrateEngine.Text(Memory::VehicleID));
    if (!IsTurboEngine(kit)) return engineFitted;
    // The two turbo engines share one block, so their adders tell them apart. The twin-turbo one counts as fitted only
    // once it is owned; the single-turbo one also when it came by a swap of adders.
    return engineFitted && adderFitted && (kit.adder == Adder::SingleTurbo || IsOwned(kit));
}

PurchasePayload PayloadOf(const KitForSale& offer) {
    if (!offer.adderOnly) return {.kind = offer.kit.kind};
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
    const std::string build =
        offer.adderOnly ? offer.kit.AdderIn(Memory::VehicleID) : offer.kit.FittedTo(Memory::VehicleID);
    // A turbo engine that the car has only by swapping adders is still offered to whoever can pay for it.
    const bool onSale = !owned && IsTurboEngine(offer.kit) && Memory::GetGold() >= offer.gold;
    // The twin-turbo engine's row asks before it looks at the gold, so its question outlasts a balance that falls
    // short.
    if (!owned && IsTwinTurboEngine(offer.kit)) Shop::AskAboutGoldHere();
    if (!onSale && IsInstalled(offer.kit)) {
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
