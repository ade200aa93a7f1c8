/*
 * Draws the page that sells complete engines, numbered in one run: the plain crates first, then
 * the ones that come with a power adder. A plain crate becomes a `Shop::Deal`, worked out from the
 * installed build and the ownership flags, and goes to the ordinary buy block. A boosted crate is
 * drawn as two kit rows for gold instead. `Memory::PartIndex` carries the number through the whole
 * page and is read afresh once the arrows have been drawn.
 */
#include "shop/boost/EngineCrate.h"

#include "core/Memory.h"
#include "shop/boost/KitRow.h"

namespace kestrune {
namespace {

/// An engine with no power adder. Its entry's number is its `Build::CrateEngine`.
struct Crate {
    PartTexts texts;
    std::string_view code;  ///< its `Build::CrateBlock`
    Shop::Price price;
    // Makes `DealOf` write a fuel into the build, a different one for cash than for gold.
    bool alcohol = false;
};

/// An engine that comes with one of two power adders, for gold only.
struct BoostedCrate {
    PartTexts texts;
    KitForSale first, second;
};

constexpr std::string_view AlcoholText =
    "Aftermarket block, crank and aluminum heads.\n\nCash Purchase: Free Jug of Alcohol\nGold Purchase: Free Drum of "
    "Alcohol";

// A crate's place is also its number less one and the position of its ownership flag in
// `Memory::Crate`. Reordering the rows would therefore change which engines a player owns.
constexpr Crate Crates[] = {
    {{"500 HORSEPOWER", "Low Compression Bracket Racing Engine.",
      "Cast iron block, crank and heads. Hydraulic camshaft, dual plane intake and 600 cfm carburetor."},
     "1101111111",
     {5, 5000}},
    {{"650 HORSEPOWER", "High output Fuel Injected Engine.",
      "Cast iron block, aftermarket crank and heads. Hydraulic camshaft, tuned runner intake with electronic fuel "
      "injection."},
     "2121112161",
     {8, 8000}},
    {{"850 HORSEPOWER", "Entry level race engine.",
      "Factory block, forged crank and aluminum heads. Roller camshaft, single plane intake and 800 cfm carburetor."},
     "3122223221",
     {10, 10000}},
    {{"1200 HORSEPOWER", "Big cubic inch race engine.",
      "Aftermarket block, crank and aluminum heads. Roller camshaft, tunnel ram intake with dual 4 barrel "
      "carburetors."},
     "4222223331",
     {12, 12000}},
    {{"1500 HORSEPOWER", "Velocity Stack Alcohol injected race engine.", AlcoholText}, "5332223342", {15, 15000}, true},
    {{"1500 HORSEPOWER", "Side Draft Alcohol injected race engine.", AlcoholText}, "6332223352", {15, 15000}, true},
};

// The results of `KitOf` are dereferenced while compiling, so a kind that had no kit would stop
// the build here rather than fail in the shop.
constexpr BoostedCrate BoostedCrates[] = {
    {{"2000+ HORSEPOWER", "Blown race engine.",
      "Billet block, crank and heads. Full Roller.\n\nRoots Blower: 2500 horsepower\nscrew blower: 3500 horsepower"},
     {*KitOf(PurchaseKind::RootsBlowerCrate), "Roots Blower", 50},
     {*KitOf(PurchaseKind::ScrewBlowerCrate), "Screw Blower", 75}},
    {{"2000+ HORSEPOWER", "Turbocharged race engine.",
      "Billet block, crank and heads. Full Roller.\n\nSingle Turbo: 2500 horsepower\nTwin Turbos: 3500 horsepower"},
     {*KitOf(PurchaseKind::SingleTurboCrate), "Single Turbo", 50},
     {*KitOf(PurchaseKind::TwinTurboCrate), "Twin Turbos", 75}},
};

// Six plain crates and two boosted ones make 8 the last number.
constexpr Shop::Levels Entries{.last = std::size(Crates) + std::size(BoostedCrates)};
constexpr int AlcoholJug = 7, AlcoholDrum = 8;

/// Cash buys only up to the engine after the installed one.
Shop::Offer OfferOf(int number, bool owned) {
    // Being installed is tested before being owned, as a fitted engine is usually both. With crate
    // 3 installed, crates 1, 2 and 4 can be had for cash or gold, while 5 and 6 take gold, unless
    // they are owned already.
    const int installed = Build::CrateEngine.Read(Memory::VehicleID);
    if (number == installed) return Shop::Offer::Installed;
    if (owned) return Shop::Offer::InInventory;
    return number <= installed + 1 ? Shop::Offer::CashOrGold : Shop::Offer::GoldOnly;
}

// Takes numbers of plain crates, 1 to 6. It does more than describe the deal: showing the
// installed crate also sets its ownership flag, and repeating that on later frames changes
// nothing.
Shop::Deal DealOf(int number) {
    const Crate& crate = Crates[number - 1];
    const Field flag{number - 1};
    // The build takes the crate's block and then has its power adder set to 0, so fitting a plain
    // crate drops the adder the car had. The callback copies `flag`, because the deal outlives
    // this function.
    Shop::Deal deal{.offer = OfferOf(number, flag.Read(Memory::Crate) == 1),
                    .price = crate.price,
                    .build = Build::PowerAdder.With(Build::CrateBlock.With(Memory::VehicleID, crate.code), 0),
                    .payload = {.kind = PurchaseKind::CrateEngine, .level = number, .fuel = AlcoholDrum},
                    .onPaidWithCash = [flag] { SetFlag(Memory::Crate, flag); }};
    if (crate.alcohol) {
        // `With` returns a changed copy while `Write` alters the string in place, so the gold
        // build ends with fuel 8 and `deal.build`, which the page also presents, with fuel 7.
        deal.goldBuild = Build::Fuel.With(deal.build, AlcoholDrum);
        Build::Fuel.Write(deal.build, AlcoholJug);
    }
    // An engine that came with the car is owned as well.
    if (deal.offer == Shop::Offer::Installed) deal.onPaidWithCash();
    return deal;
}

}  // namespace

void EngineCrate::DrawPart(Gui& gui) {
    Entries.Admit(Build::CrateEngine.Read(Memory::VehicleID));
    gui.Label(Shop::OnScreen(Shop::Square(0.803f, 0.09f, 0.17f)), fmt::format("Crate{}", Memory::PartIndex));
    Shop::DrawTitlePicture(gui, "CrateTitle");
    Shop::DrawArrows(gui, Entries);
    // From here on the number is the one the arrows left; the picture above used the number from
    // before them.
    const int number = Memory::PartIndex;
    if (number <= std::ssize(Crates)) {
        const Shop::Deal deal = DealOf(number);
        Shop::DrawPartName(gui, Crates[number - 1].texts.name);
        Present(gui, Crates[number - 1].texts, deal.build);
        Shop::DrawBuyBlock(gui, deal);
    } else {
        // Number 7 gives 7 - 1 - 6 = 0 and number 8 gives 1.
        const BoostedCrate& crate = BoostedCrates[number - 1 - std::size(Crates)];
        Shop::DrawPartName(gui, crate.texts.name);
        // One build has to stand for both rows, and it is the second kit's: the screw blower or
        // the twin turbos.
        Present(gui, crate.texts, crate.second.kit.FittedTo(Memory::VehicleID));
        DrawKitRows(gui, crate.first, crate.second);
    }
}

}  // namespace kestrune
