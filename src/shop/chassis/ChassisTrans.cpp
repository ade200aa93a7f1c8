/*
 * Draws one transmission level per pass and trades it. The arrows move `Memory::PartIndex`, the
 * level on show; its entry, price and texts follow, and the trade block comes last. The car's
 * level is read from `Memory::VehicleID` and the owned one from `Memory::VehiclePartsInventory`,
 * and comparing both with the shown level decides between a sale, a fitting and a removal.
 * `ChassisTrans::PartIndex` is separate: it holds the chip set, which the chip editor reads as
 * well.
 */
#include "shop/chassis/ChassisTrans.h"

#include "carbuild/Transmissions.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "platform/text/RichText.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/chassis/ChipSlots.h"

namespace kestrune {
namespace {

using Transmissions::Clutchless;
using Transmissions::IsConverter;

struct Entry {
    std::string description;
    Shop::Price price;
    std::string_view style;
    Rect picture;  ///< shares of the screen
};

constexpr Rect Gearbox{0.813f, 0.16f, 0.15f, 0.178f};
// The negative width mirrors the picture: from 0.95 it runs back by 0.12 and so covers the same
// 0.83 to 0.95 as `Module`.
constexpr Rect Module{0.83f, 0.175f, 0.12f, 0.16f}, MirroredModule{0.95f, 0.175f, -0.12f, 0.16f};

// Level n is entry n - 1, so the order has to match `Transmissions::Names` and the digit in the
// build. Prices give gold first, then cash.
const Entry Catalogue[] = {
    {"3 Speed Transmission with Adjustable Gear Sets.", {1, 1500}, "Trans1", Gearbox},
    {"High Performance Stall Converter.", {1, 500}, "Trans2", {0.833f, 0.15f, 0.12f, 0.196f}},
    {"3 Speed Racing Transmission with Trans Brake.", {2, 3500}, "Trans3", Gearbox},
    {"Racing Stall Converter.", {2, 1250}, "Trans4", Shop::Square(0.838f, 0.155f, 0.11f)},
    {"Full Race Transmission with 2 Gears.", {3, 5000}, "Trans5", Gearbox},
    {"Full Race Transmission with 3 Gears.", {4, 6000}, "Trans6", Module},
    {"Full Race Transmission with 4 Gears.", {5, 7000}, "Trans6", MirroredModule},
    {"Full Race Transmission with 5 Gears.", {6, 8000}, "Trans6", Module},
    {"Full Race Transmission with 6 Gears.", {7, 9000}, "Trans6", MirroredModule},
};
constexpr Shop::Levels AllLevels{.last = static_cast<int>(std::size(Catalogue))};
constexpr Shop::Price ModulePrice{1, 1000};

constexpr int HottestStall = 80;   ///< hundreds of rpm
constexpr int WidestSpread = 100;  ///< between two gears' ratios, in hundredths

int Installed() { return Build::Transmission.Read(Memory::VehicleID); }
// Ownership is cumulative: a digit of 6 counts levels 1 to 6 as owned.
int Owned() { return Build::Transmission.Read(Memory::VehiclePartsInventory); }

/// The owner of a clutchless transmission pays only for the modules that it lacks.
Entry EntryFor(int level) {
    Entry entry = Catalogue[level - 1];
    const int missing = level - Owned();
    // The owner of level 5 who looks at level 7 lacks two modules, 3rd and 4th, and pays 2 gold or
    // 2000 cash instead of 5 or 7000. With nothing missing the catalogue entry stands, which also
    // keeps `added` from being empty, as `end() - 1` needs.
    if (Owned() < Clutchless || missing < 1) return entry;

    const auto added = std::span(GearNames).subspan(Transmissions::GearCount(Owned()), missing);
    const auto earlier = Join(std::vector<std::string>(added.begin(), added.end() - 1), ", ");
    entry.description = missing == 1 ? fmt::format("Add {} Gear Module.", added.back())
                                     : fmt::format("Add {} and {} Gear Modules.", earlier, added.back());
    entry.price = {ModulePrice.gold * missing, ModulePrice.cash * missing};
    return entry;
}

/// Whether the transmission in the car has that level as one of its parts.
bool Includes(int installed, int level) {
    // A level below `RaceConverter` is in the car only at that level or the next one up. From
    // there on the levels build on each other, so a car at 9 still includes 6.
    return level < Transmissions::RaceConverter ? installed == level || installed == level + 1 : installed >= level;
}

void DrawTrade(Gui& gui, int level, Shop::Price price) {
    constexpr Shop::BuyRows Rows{.status = 0.42f, .action = 0.485f};
    const std::string build = Memory::VehicleID, fitted = Transmissions::Fitted(build, level);
    const std::string standardLimits = Transmissions::WithStandardLimits(build, level);

    if (Owned() < level && Installed() != level) {
        // Only a purchase adds the standard limits to the fitted build; a part from the inventory
        // goes in as `Fitted` gives it.
        const Shop::Deal deal{.offer = Shop::OfferFor(level, Owned(), Installed()),
                              .price = price,
                              .build = Transmissions::WithStandardLimits(fitted, level),
                              .payload = {.kind = PurchaseKind::Transmission, .level = level}};
        Shop::DrawBuyBlock(gui, deal, Rows);
        return;
    }

    const bool inCar = Includes(Installed(), level);
    Shop::Deal deal{inCar ? Shop::Offer::Installed : Shop::Offer::InInventory, price, fitted};
    // Removal leaves the level below the shown one, not below the installed one: on page 7, a car
    // at 9 goes down to 6. The page then steps down with it.
    if (level > Clutchless) deal.removed = Transmissions::Fitted(build, level - 1);
    if (Shop::DrawBuyBlock(gui, deal, Rows) && inCar) --Memory::PartIndex;

    gui.Label(Rows.Label(Rows.cashPrice), "PartsText", Tr(IsConverter(level) ? "Default Limits" : "Default Gears"));
    if (Shop::Action(gui, Rows.Button(Rows.cashAction), "Reset"))
        Shop::Install(IsConverter(level) ? standardLimits : fitted);
}

std::string ChipSetCaption(bool converter, int set) {
    // Has to agree with `ChipsOf`: set 1 reads 2000 to 3800, the first and last of its ten chips.
    if (converter) return fmt::format("{} to {}\n{}", set * 2000, set * 2000 + 1800, Tr("RPM Chips"));
    switch (set) {
        case 1: return Tr("Close Ratio") + "\n" + Tr("Gear Sets");
        case 2: return "1st & 2nd\n" + Tr("Gear Sets #1");
        case 3: return "1st & 2nd\n" + Tr("Gear Sets #2");
        default: return "3rd, 4th, 5th\n" + Tr("& 6th Gear Sets");
    }
}

void DrawChipSetPicker(Gui& gui, bool converter) {
    int& set = ChassisTrans::PartIndex;
    set += Shop::LeftFrameArrows(gui, Shop::PartArrowsTop, set > 1, set < ChassisTrans::ChipSets);
    const bool tablet = Screen::Width() == 1024 || Screen::Width() == 2048;
    // Shown as written, like the first lines of the captions below.
    gui.Label(Shop::AtLeft(0.005f, 0.0925f, 0.195f, 0.05f), "MainTitle", converter ? "RPM Modules" : "Gear Modules");
    gui.Label(Shop::AtLeft(0.012f, tablet ? 0.155f : 0.18f, 0.2f, 0.05f), "MainTitle", ChipSetCaption(converter, set));
}

/// Empty if no two gears are too far apart.
std::string SpreadWarning(std::string_view build) {
    std::vector<std::string> pairs;
    // Ratios are in hundredths: 2.74 followed by 1.73 differs by 101 and is reported, while a gap
    // of exactly 1.00 is not. The loop covers all `MaxGears` digits whatever gearbox is fitted,
    // and `GearNames` needs a name for each.
    for (int gear = 1; gear < Build::MaxGears; ++gear)
        if (Build::GearRatio(gear).Read(build) - Build::GearRatio(gear + 1).Read(build) > WidestSpread)
            pairs.push_back(fmt::format("{} and {}", GearNames[gear - 1], GearNames[gear]));
    if (pairs.empty()) return {};
    return Tr("Max Gear Ratio Spread 0f 1.0 Exceeded Between ") + Join(pairs, ", ") +
           Tr(". Reduced Engine Life and Durability May Be A Problem Due To Excessive RPM Drop and Internal Component "
              "Shock Between Shifts.");
}

void DrawWarning(Gui& gui, const std::string& text, std::string_view color = {}) {
    const auto colored = [color](const std::string& plain) { return color.empty() ? plain : Colored(color, plain); };
    Shop::DrawSection(gui, 0.11f, colored(Tr("WARNING!!!")), 0.16f, colored(text));
}

void DrawTexts(Gui& gui, bool converter, std::string_view description, bool flashRed) {
    // A warning replaces both the description and the instructions, hence the early returns. A
    // stall of exactly 8000 rpm gives none.
    if (converter && Build::StallRpm.Read(Memory::VehicleID) > HottestStall)
        return DrawWarning(gui,
                           Tr("Stall RPM > 8000 Builds Heat and Reduced Efficiency Resulting in Excessive Converter "
                              "Slippage and Loss of Performance."),
                           flashRed ? "red" : "silver");
    if (const std::string spread = SpreadWarning(Memory::VehicleID); !converter && !spread.empty())
        return DrawWarning(gui, spread);

    Shop::DrawSection(gui, 0.11f, "Part Description", 0.2f, Tr(description));
    Shop::DrawSection(gui, 0.31f, converter ? "Custom RPM Limits" : "Custom Gear Ratios", converter ? 0.21f : 0.225f,
                      Tr(fmt::format("Drag Standard Modules To Spaces Below Or Tap Each For Custom Keyboard {} Entry.",
                                     converter ? "RPM" : "Gear Ratio")));
}

ShopLook BenchLook() {
    ShopLook look = ChassisLook;
    look.gate = [](std::string_view page) { return Memory::GameScreen == page; };
    look.backdrop = "TransmissionBackground";
    look.backdropHeight = 0.72f;
    return look;
}

}  // namespace

ChassisTrans::ChassisTrans() : ShopPage(BenchLook()) {}

void ChassisTrans::OnOpen() {
    AllLevels.Admit(Installed());
    // The editor switches itself off once `Memory::GameScreen` names another page, so each opening
    // has to start it again.
    MenuDriver::ActivateHelperScript("DragDropSystem");
}

void ChassisTrans::OnFrame() {
    // Runs down from 3 seconds and starts over. `DrawPage` asks for red while more than 1.5 are
    // left, and for silver after that.
    fFlash -= Time::Delta();
    if (fFlash < 0) fFlash = FlashPeriod;
}

void ChassisTrans::DrawPage(Gui& gui) {
    AllLevels.Admit(Installed());
    DrawFrames(gui);
    // The new level may take the other kind of chip, so the picker returns to its first set.
    // `PartIndex` here is the class's own, not `Memory::PartIndex`.
    if (Shop::DrawArrows(gui, AllLevels)) PartIndex = 1;

    const int level = Memory::PartIndex;
    const Entry entry = EntryFor(level);
    DrawChipSetPicker(gui, IsConverter(level));
    DrawTexts(gui, IsConverter(level), entry.description, fFlash > FlashPeriod / 2);
    gui.Label(Shop::OnScreen(entry.picture), entry.style);
    Shop::DrawTitle(gui, "Transmission");
    Shop::DrawPartName(gui, Transmissions::Names[level - 1]);
    // Comes last because it can lower `Memory::PartIndex`, while everything above was drawn for
    // `level`.
    DrawTrade(gui, level, entry.price);
}

}  // namespace kestrune
