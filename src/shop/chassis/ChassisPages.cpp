/*
 * Supplies the contents of three chassis pages: cages, wheelie bars and rear suspension. Each has
 * a table of kinds and a catalogue that ties the table to a field of the build, and its
 * constructor hands the catalogue to `KindPage`. What remains here is the text of the left frame
 * and, for one body, a different set of option names.
 */
#include "shop/chassis/ChassisPages.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "shop/Layout.h"

namespace kestrune {
namespace {

// The width is fixed, so pictures differ in their top and height alone; a height of 0.11 becomes
// 0.1958 of the screen.
constexpr Rect Wide(float y, float height) { return {0.803f, y, 0.17f, height * 1.78f}; }

constexpr int BodyWithCageLayouts = 90;
constexpr std::string_view CageFinishes[] = {"Gray / Silver", "Stealth Black", "Body Color"};
constexpr std::string_view CageLayouts[] = {"Option 1", "Option 2", "Option 3"};
// The two numbers after the price are a kind's first and last values in the field. The runs follow
// on without overlap, 1 to 3, 4 to 6 and 7 to 9, and each is as long as the list of finishes.
const PartKind CageKinds[] = {
    {"Roll Bar", {1, 1500}, 1, 3, "Chassis1", Wide(0.16f, 0.11f), CageFinishes, {0.03f, 0.515f}},
    {"Roll Cage", {2, 2500}, 4, 6, "Chassis2", Wide(0.16f, 0.11f), CageFinishes, {0.03f, 0.515f}},
    {"Full Tube Chassis", {3, 20000}, 7, 9, "Chassis3", Wide(0.165f, 0.1f), CageFinishes, {0.03f, 0.515f}},
};
const KindCatalogue Cages{.title = "Chassis / Cage",
                          .field = Build::RollCage,
                          .kinds = CageKinds,
                          .optionsAreParts = true,
                          .keepsOption = true,
                          .removable = true};

constexpr std::string_view BarHeights[] = {"+2 inches", "+4 inches", "+6 inches", "+8 inches"};
// Four heights for each kind give the runs 1 to 4 and 5 to 8.
const PartKind BarKinds[] = {
    {"Double", {1, 500}, 1, 4, "Wheelie1", Wide(0.18f, 0.08f), BarHeights, {0.05f, 0.405f}, 5},
    {"Single", {1, 500}, 5, 8, "Wheelie2", Wide(0.16f, 0.1f), BarHeights, {0.05f, 0.405f}, 5},
};
const KindCatalogue Bars{.title = "Wheelie Bars",
                         .field = Build::WheelieBars,
                         .kinds = BarKinds,
                         .keepsOption = true,
                         .removable = true,
                         .cashBuysAny = true};

constexpr std::string_view LadderSettings[] = {"Safe (All Tires)", "Soft Hit (Radial)", "Hard Hit (Slicks)"};
constexpr std::string_view FourLinkSettings[] = {"Safe All Tires", "Radials, no bars", "Radials, w. bars",
                                                 "Slicks, no bars", "Slicks, w. bars"};
// Runs differ in length here: slapper bars have no settings and take the single value 1, ladder
// bars take 2 to 4 and the four link 5 to 9.
const PartKind SuspensionKinds[] = {
    {"Slapper Bars", {1, 500}, 1, 1, "Suspension1", Wide(0.16f, 0.1f), {}, {}},
    {"Ladder Bars", {2, 2500}, 2, 4, "Suspension2", Wide(0.185f, 0.08f), LadderSettings, {0.03f, 0.515f}, 2},
    {"Four Link", {3, 5000}, 5, 9, "Suspension3", Wide(0.16f, 0.1f), FourLinkSettings, {0.03f, 0.35f}, 5},
};
// Bound to places in the table, so moving a row means changing these as well.
const PartKind &SlapperBars = SuspensionKinds[0], &LadderBars = SuspensionKinds[1];
const KindCatalogue Suspensions{.title = "Rear Suspension", .field = Build::RearSuspension, .kinds = SuspensionKinds};

/// In a box that reaches far below the text, which is set from its top.
void DrawParagraph(Gui& gui, float y, std::string_view text, float height = 0.6f) {
    gui.Label(Shop::AtLeft(0.025f, y, 0.175f, height), "MainTitle", Tr(text));
}

void DrawLeftTitle(Gui& gui, std::string_view title) { Shop::DrawLeftTitle(gui, title, Shop::BodyTitleX); }

}  // namespace

ChassisCage::ChassisCage() : KindPage(Cages) {}
ChassisBars::ChassisBars() : KindPage(Bars) {}
ChassisSuspension::ChassisSuspension() : KindPage(Suspensions) {}

bool ChassisCage::HasSpecialCages() { return Memory::GetVehicleBodyId() == BodyWithCageLayouts; }

// Both lists have three names, so the runs of values in `CageKinds` hold for either. The span
// points at static arrays or at the kind's own list, so it stays valid after the return.
std::span<const std::string_view> ChassisCage::OptionsOf(const PartKind& kind) const {
    return HasSpecialCages() ? CageLayouts : kind.options;
}

// The kind goes unused, as the text is the same for all three cages.
void ChassisCage::Describe(Gui& gui, const PartKind&) {
    DrawLeftTitle(gui, "Details");
    gui.Label(Shop::AtLeft(0.015f, 0.18f, 0.195f, 0.25f), "MainTitle",
              Tr("Roll Bars & Cages Stiffen Chassis, Improve Launches & Lower Elapsed Times."));
    if (HasSpecialCages()) gui.Label(Shop::AtLeft(0.012f, 0.44f, 0.2f, 0.05f), "MainTitle", Tr("Cage Options"));
}

void ChassisBars::Describe(Gui& gui, const PartKind&) {
    DrawLeftTitle(gui, "Description");
    DrawParagraph(gui, 0.23f, "Wheelie Bar Height Adjustment Setting.");
}

void ChassisSuspension::Describe(Gui& gui, const PartKind& kind) {
    DrawLeftTitle(gui, "Description");
    // Kinds are told apart by address, so `kind` has to be the element of `SuspensionKinds`
    // itself; a copy would fall through to the four link's text.
    if (&kind == &SlapperBars) {
        // The sentences are translated one by one and then joined, so each literal, leading space
        // included, is what `Tr` is given.
        gui.Label(
            Shop::AtLeft(0.025f, 0.11f, 0.175f, 0.6f), "MainBody",
            fmt::format("{}\n{}\n\n{}", Tr("Bolt On Traction"),
                        Tr("Bars / Lift Bars Prevent Suspension Binding & Wheel Hop."), Tr(" No Tuning Options.")));
    } else if (&kind == &LadderBars) {
        DrawParagraph(gui, 0.17f, "Basic Weld In Rear Suspension System. Simple Yet Effective.");
        DrawParagraph(gui, 0.365f, "Limited Tuning and Adjustability.");
    } else {
        DrawParagraph(gui, 0.185f, "Advanced Rear Suspension System.");
        // The default box height of 0.6 would run from 0.64 to 1.24, past the bottom of the
        // screen.
        DrawParagraph(gui, 0.64f, "(W : Wheelie Bars)", 0.05f);
    }
}

}  // namespace kestrune
