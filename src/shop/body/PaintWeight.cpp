/*
 * Sells nine weight reductions as a ladder, where one number in the build tells how many steps are
 * fitted. Step n is row n - 1 of Reductions, and its rows from the first up to the fitted step add
 * up to the weight loss on the left. DrawPage takes the step on show from Memory::PartIndex after
 * the arrows, then draws either the owned block or the offer.
 */
#include "shop/body/PaintWeight.h"

#include <numeric>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "shop/Layout.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

// The values index both ItemNames and the sums in DrawWeightLoss, so the names must keep this
// order.
enum Item { Interior, Fiberglass, Windows, Driveshaft, Battery, Titanium };
constexpr std::array ItemNames{"Interior", "Fiberglass", "Windows", "Driveshaft", "Battery", "Titanium"};

struct Reduction {
    const char* name;
    Item item;
    int pounds;
    Shop::Price price;
    Rect picture;  ///< in shares of the screen; the pictures differ in shape
};

// A row's position is its step number, which builds store and the picture names use. Moving a row
// or putting one in between changes what an existing build means.
constexpr Reduction Reductions[] = {
    {"Gut Interior", Interior, 200, {1, 500}, Shop::Square(0.843f, 0.175f, 0.09f)},
    {"Fiberglass Doors", Fiberglass, 150, {2, 1500}, {0.843f, 0.16f, 0.09f, 0.11f * 1.78f}},
    {"Fiberglass Deck", Fiberglass, 75, {2, 500}, {0.818f, 0.17f, 0.14f, 0.09f * 1.78f}},
    {"Poly Windows", Windows, 75, {3, 1000}, {0.803f, 0.17f, 0.17f, 0.09f * 1.78f}},
    {"Alum Driveshaft", Driveshaft, 25, {3, 1000}, {0.803f, 0.17f, 0.17f, 0.09f * 1.78f}},
    {"Carbon Driveshaft", Driveshaft, 25, {3, 1500}, {0.803f, 0.2f, 0.17f, 0.06f * 1.78f}},
    {"Lithium Ion Battery", Battery, 25, {3, 2000}, {0.823f, 0.16f, 0.13f, 0.11f * 1.78f}},
    {"Titanium Motor Plate", Titanium, 25, {4, 2500}, {0.803f, 0.17f, 0.17f, 0.09f * 1.78f}},
    {"Titanium Rear End", Titanium, 100, {5, 8000}, {0.803f, 0.17f, 0.17f, 0.09f * 1.78f}},
};
constexpr Shop::Levels Steps{1, std::ssize(Reductions)};

int FittedStep() { return Build::WeightReduction.Read(Memory::VehicleID); }
std::string PoundsText(int pounds) { return fmt::format("-{} lbs", pounds); }

void DrawWeightLoss(Gui& gui) {
    std::array<int, ItemNames.size()> pounds{};
    // The fitted step must lie between 0 and the number of rows. Step 3 gives Interior 200 and
    // Fiberglass 150 + 75 = 225; step 0 leaves the sums at zero.
    for (const Reduction& step : std::span(Reductions).first(FittedStep())) pounds[step.item] += step.pounds;
    std::vector<std::string> names, figures;
    for (size_t item = 0; item < pounds.size(); ++item) {
        names.emplace_back(Tr(ItemNames[item]));
        figures.push_back(PoundsText(pounds[item]));
    }

    // Six lines centred on a box one line high; the pounds stand in a column of their own beside the names.
    const auto row = [&gui](float nameX, float y, std::string_view name, std::string_view figure) {
        gui.Label(Shop::AtLeft(nameX, y, 0.195f, 0.05f), "PartsTextSmall", name);
        gui.Label(Shop::AtLeft(0.115f, y, 0.1f, 0.05f), "PartsTextSmallCenter", figure);
    };
    Shop::DrawLeftTitle(gui, "Weight Loss", Shop::BodyTitleX);
    gui.Label(Shop::AtLeft(0.045f, 0.15f, 0.13f, 0.205f), "WeightScale");
    // Names and figures are joined in the same item order, so each figure stands on the line of
    // its name.
    row(0.0325f, 0.49f, Join(names, "\n"), Join(figures, "\n"));
    gui.Label(Shop::AtLeft(0.135f, 0.655f, 0.06f, 0.04f), "Underscore");
    // The total of the items: 425 at step 3, and 700 with all nine steps.
    row(0.05f, 0.665f, Tr("Reduction"), PoundsText(std::reduce(pounds.begin(), pounds.end())));
}

void DrawOwnedStep(Gui& gui, int step) {
    const Shop::BuyRows rows;
    const bool fitted = step <= FittedStep();
    gui.Label(rows.Label(rows.status), "PartsText", Tr(fitted ? "Installed" : "Owned"));
    // Removing goes to the step below the one on show, so it takes the later ones off too: with 5
    // fitted, removing 3 leaves 2. Installing 4 on a car at 2 brings step 3 with it.
    if (Shop::Action(gui, rows.Button(rows.action), fitted ? "Remove" : "Install"))
        Shop::Install(Build::WeightReduction.With(Memory::VehicleID, fitted ? step - 1 : step));
}

}  // namespace

void PaintWeight::ChooseFirstPart() { Steps.Admit(FittedStep()); }

void PaintWeight::DrawPage(Gui& gui) {
    DrawFrames(gui);
    DrawWeightLoss(gui);
    Shop::DrawArrows(gui, Steps);
    const int step = Memory::PartIndex;
    // Steps count from 1 and rows from 0, so a PartIndex of 0 would read before the table.
    const Reduction& reduction = Reductions[step - 1];
    Shop::DrawTitle(gui, PoundsText(reduction.pounds) + " Reduction");
    gui.Label(Shop::OnScreen(reduction.picture), fmt::format("Weight{}", step));
    Shop::DrawPartName(gui, reduction.name);

    // A step is owned if the car or the inventory reaches it. With 2 fitted and 5 in the
    // inventory, steps 3 to 5 can be installed and step 6 is for sale.
    if (step <= std::max(FittedStep(), Build::WeightReduction.Read(Memory::VehiclePartsInventory)))
        DrawOwnedStep(gui, step);
    else
        Shop::DrawBuyBlock(gui, Shop::DealFor(Build::WeightReduction, step, reduction.price));
}

}  // namespace kestrune
