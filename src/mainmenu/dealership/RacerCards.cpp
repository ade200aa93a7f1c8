/*
 * Draws the card, the contents and the purchase button of a real racer. `DrawRacer` turns the
 * model on show into an index that picks from both `RealRacers` and `Cards`, so the two must keep
 * the same order. Styles, prices and special cases go by the racer's body number instead. Where a
 * card offers a choice, the option is kept in `MainMenu::PartIndex`, which is not the model number
 * in `Memory::PartIndex`. The purchase itself is handed to `GoldMenu`, by index.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "garage/Garage.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/dealership/CarPage.h"
#include "shop/Layout.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"
#include "store/RealRacers.h"

namespace kestrune::CarPage {
namespace {

using Shop::AtLeft;

// Body numbers, to be compared with `racer.body`, and not places in `Cards`.
constexpr int TwoEngineRacer = 69, TallPictureRacer = 76;
// Stands in for a racer that has no entry in the price list.
constexpr float UsualPrice = 9.99f;

/// Places are in shares of the screen.
struct Card {
    Rect logo;
    float nameY;  ///< 0 where the logo says the name
    Rect description;
    const char* text;  ///< none where the card offers a choice instead
    Rect picture;
    const char* descriptionStyle = "MainTitle";
    bool squareLogo = false;  ///< as wide as it is high, whatever the screen
};

/// The usual place of a description, one line high.
constexpr Rect Below(float y, float x = 0.02f, float width = 0.184f) { return {x, y, width, 0.05f}; }

constexpr Rect TallLogo{0.02f, 0.13f, 0.185f, 0.33f}, Logo{0.015f, 0.14f, 0.195f, 0.27f},
    LowerLogo{0.015f, 0.15f, 0.195f, 0.27f};
constexpr Rect Wide{0.8f, 0.15f, 0.178f, 0.17f}, Narrow{0.835f, 0.15f, 0.108f, 0.17f},
    Usual{0.8f, 0.15f, 0.178f, 0.165f};

/// In the order of `RealRacers`. The last six descriptions are keys of the text table.
// clang-format off
constexpr Card Cards[] = {
    {{0.015f, 0.145f, 0.195f, 0.355f}, 0.468f, Below(0.548f, 0.032f, 0.16f),
     "Strap into the pro mod that rewrote the record book!", Wide},
    {{0.015f, 0.14f, 0.195f, 0.175f}, 0.318f, Below(0.388f),
     "Farm Hand hauls hay all week. On Saturday it pulls wheelies and sends the supercars home.", Wide},
    {Logo, 0.428f, Below(0.498f), "Mangy on the outside, turbocharged underneath. This dog bites.", Wide},
    {{0.02f, 0.1f, 0.185f, 0.39f}, 0.46f, {}, nullptr, Wide},
    {TallLogo, 0.46f, {}, nullptr, Wide},
    {Logo, 0.428f, Below(0.49f), "Four kits and 1000 horsepower of nitrous to hunt turbo and blower cars.", Wide},
    {LowerLogo, 0.443f, Below(0.495f), "Black paint, over 900 cubic inches, and 900 more horsepower of nitrous.", Narrow},
    {LowerLogo, 0.443f, Below(0.505f), "It clocks in when the lights come on, and it never works late.", Narrow},
    {{0.015f, 0.146f, 0.195f, 0.17f}, 0.335f, Below(0.395f),
     "The house car of Trap Speed magazine. Turn to Trap Speed for the news from the pits, the builds behind the "
     "records, and every round of every big event.", Wide, "MainTitleSmall"},
    {{0.015f, 0.15f, 0.195f, 0.32f}, 0.475f, Below(0.529f), "Dot Marlowe is known for wild paint and fast blower cars.",
     {0.8f, 0.16f, 0.178f, 0.15f}},
    {Logo, 0.428f, Below(0.49f), "Small Talk has the last word against cars on twice the tire.", {0.8f, 0.12f, 0.178f, 0.25f}},
    {{0.025f, 0.145f, 0.175f, 0.09f}, 0, Below(0.245f, 0.017f, 0.19f),
     "Pulled from a field and built over ten winters, Sundowner wears no hood and keeps no secrets. All it hides is "
     "how quick it really is.", Usual},
    {TallLogo, 0.46f, Below(0.57f), "Blown, on small tires, and ready to flatten the field.", Usual},
    {TallLogo, 0.445f, Below(0.495f), "Eli Brandvold is the third of his family to race, and the quickest yet.", Usual},
    {{0.02f, 0.13f, 0.33f, 0.33f}, 0.46f, Below(0.57f), "Two turbos make twice the trouble.", Usual, "MainTitle", true},
    {{0.02f, 0.121f, 0.185f, 0.26f}, 0, Below(0.38f), "A tribute to the first Patchwork, odd doors and all.", Usual,
     "MainTitleSmall"},
    {TallLogo, 0, Below(0.44f), "Built by June Okafor and Wes Tarrant: twin turbos and a steel body on radials.", Usual},
    {TallLogo, 0, Below(0.44f), "barnFindDescription", Usual},
    {TallLogo, 0, Below(0.5f), "highRollerDescription", Usual},
    {TallLogo, 0, Below(0.5f), "partsRunnerDescription", Usual},
    {TallLogo, 0, Below(0.5f), "timeMachineDescription", Usual},
    {TallLogo, 0, Below(0.4f), "longArmDescription", Usual},
    {TallLogo, 0, Below(0.4f), "amethystDescription", Usual},
};
// clang-format on
static_assert(std::size(Cards) == RealRacerUtil::TunesAmount);

// Spans the left panel, which the page draws at the same x and width. The text is shown as given,
// so the caller translates it.
void DrawLine(Gui& gui, float y, std::string_view text) {
    gui.Label(AtLeft(0.012f, y, 0.2f, 0.05f), "MainTitle", text);
}

void DrawOptionNote(Gui& gui, float width) {
    gui.Label(AtLeft(0.02f, 0.675f, width, 0.05f), "MainTitleSmall", Tr("(can be changed anytime)"));
}

void DrawEngineOption(Gui& gui, int option, float y, std::string_view name) {
    // The height is left at 0 and then copied from the finished width, which keeps the marker
    // square on a screen of any shape.
    Rect marker = AtLeft(0.052f, y, 0.02f, 0);
    marker.height = marker.width;
    // The chosen option is drawn as plain labels, so pressing it again cannot have the car rebuilt
    // for nothing.
    if (MainMenu::PartIndex == option) {
        gui.Label(marker, "OptionOn");
        return gui.Label(AtLeft(0.078f, y - 0.0025f, 0.15f, 0.05f), "MainTitleLeft", Tr(name));
    }
    // Both the marker and the name take a press. The marker's result is stored first because `||`
    // skips its right side: with the button call there, a press on the name would leave the marker
    // undrawn for that frame.
    const bool markerPressed = gui.Button(marker, "OptionOff");
    if (gui.Button(AtLeft(0.078f, y - 0.0025f, 0.1f, 0.05f), "MainTitleLeft", Tr(name)) || markerPressed) {
        MainMenu::PartIndex = option;
        Garage::DestroyTheCar = true;
    }
}

void DrawEngineOptions(Gui& gui) {
    DrawLine(gui, 0.515f, Tr("Initial Configuration"));
    DrawEngineOption(gui, 0, 0.575f, "Nitrous");
    DrawEngineOption(gui, 1, 0.625f, "Twin Turbo");
    DrawOptionNote(gui, 0.184f);
}

void DrawLiveryOptions(Gui& gui) {
    // The place of a name in this list is the option number that is stored, so reordering the
    // names changes what a stored choice means.
    for (int option = 0; const char* name : {"Multi", "Black", "White", "Primer"}) {
        // Two by two: the remainder picks the column and the quotient the row. Option 3, "Primer",
        // lands at 0.115 across and 0.585 down.
        const Rect place = AtLeft(option % 2 ? 0.115f : 0.02f, option / 2 ? 0.585f : 0.5f, 0.09f, 0.06f);
        if (gui.Button(place, option == MainMenu::PartIndex ? "PartsButtonInverse" : "PartsButton", Tr(name)))
            MainMenu::PartIndex = option;
        ++option;
    }
    DrawOptionNote(gui, 0.182f);
}

void DrawCard(Gui& gui, const RealRacer& racer, const Card& card) {
    Rect logo = AtLeft(card.logo.x, card.logo.y, card.logo.width, card.logo.height);
    // A square measured in screen heights; on a squarer screen it reaches past the panel's edge.
    if (card.squareLogo) logo.width = logo.height;
    // The style's name is built from the body number: body 69 asks for "RacerLogo69".
    gui.Label(logo, fmt::format("RacerLogo{}", racer.body));
    DrawLine(gui, 0.0925f, Tr("Real Racer Series"));
    if (card.nameY != 0) DrawLine(gui, card.nameY, racer.name);
    // The text decides whether anything is drawn; the first part only gives the place a shorter
    // name.
    if (const Rect& place = card.description; card.text)
        gui.Label(AtLeft(place.x, place.y, place.width, place.height), card.descriptionStyle, Tr(card.text));
    // The choices go by body number and not by the missing text, so another card without a text
    // would need its own line here to fill the gap.
    if (racer.body == TwoEngineRacer) DrawEngineOptions(gui);
    if (racer.body == Patchwork::Body) DrawLiveryOptions(gui);
}

void DrawContents(Gui& gui, const RealRacer& racer, const Card& card) {
    // One racer's picture reaches up to the title, which is drawn over it; the others' stand below theirs.
    const auto picture = [&] { gui.Label(Shop::OnScreen(card.picture), fmt::format("RacerPicture{}", racer.body)); };
    if (racer.body == TallPictureRacer) picture();
    gui.Label(At(0.788f, 0.0925f, 0.2f, 0.05f), "MainTitle", Tr("Tuned and Ready!"));
    if (racer.body != TallPictureRacer) picture();
    gui.Label(At(0.815f, 0.34f, 0.146f, 0.05f), "MainTitle",
              Tr("Includes A Full Arsenal of Nitrous, Turbos and Blowers."));
    gui.Label(At(0.815f, 0.5f, 0.146f, 0.05f), "MainTitle",
              Tr("Engine, Chassis, Wheels and Paint Color Can be Changed."));
}

// Starts from a price whose current and default values are equal, so a racer missing from the list
// costs 9.99 and does not count as on sale. The search runs to the end, so the last entry for a
// body wins.
RealMoneyPurchasePrice PriceOf(int body) {
    RealMoneyPurchasePrice found{body, UsualPrice, UsualPrice};
    for (const RealMoneyPurchasePrice& price : RealRacerUtil::RealRacerPrices)
        if (price.ID == body) found = price;
    return found;
}

// The checks run in order of precedence: a full garage hides the login note, and the login note
// hides the price. All three use the lower button's place, so just one of them may be drawn in a
// frame.
void DrawPurchase(Gui& gui, int index) {
    if (DrawGarageFull(gui, LowerButton())) return;
    if (!HasAccount()) {
        gui.Button(LowerButton(), "PartsButton", Tr("Log in to buy"));
        return;
    }
    const RealMoneyPurchasePrice price = PriceOf(RealRacers[index].body);
    // Any difference counts as a sale, whichever of the two prices is higher.
    const bool onSale = price.CurrentPrice != price.DefaultPrice;
    // A usual price reads "$9.99 Purchase". On sale the amount stands alone, since the badge
    // shares the button.
    const std::string text = fmt::format("${:.2f}{}", price.CurrentPrice, onSale ? "" : Tr(" Purchase"));
    // The button is called before the check for a running purchase, so it stays visible meanwhile
    // and just ignores the press.
    if (gui.Button(LowerButton(), "PartsButton", text) && !Memory::PurchaseInProgress) GoldMenu::BuyRealRacer(index);
    // Drawn after the button so that it lies on top.
    if (onSale) DrawSaleBadge(gui);
}

}  // namespace

void DrawRacer(Gui& gui) {
    // `IsRealRacer` gives a place counted from 1, with 0 for a model that is no real racer. The
    // caller must have ruled out 0, or the index would be -1 and both tables would be read before
    // their start.
    const int index = Memory::IsRealRacer(Memory::PartIndex) - 1;
    DrawCard(gui, RealRacers[index], Cards[index]);
    DrawContents(gui, RealRacers[index], Cards[index]);
    DrawPurchase(gui, index);
}

}  // namespace kestrune::CarPage
