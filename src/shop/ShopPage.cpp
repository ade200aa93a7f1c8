/*
 * Gives shop pages a common frame around their own drawing. On each GUI event OnGui asks the
 * look's gate, sets up skin and font sizes, lets the page draw itself and adds the gold
 * confirmation. Page and dialog meet in the counter Shop::goldQuestionPlaces, which OnGui clears
 * and the page's drawing raises; the outcome stays in asks_ for the next event.
 */
#include "shop/ShopPage.h"

#include "carbuild/GarageSaves.h"
#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "shop/Layout.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

constexpr StyleSize EngineFonts[] = {{"DynoText", 16},       {"TitleShadow", 20}, {"Title", 20},     {"TextBody", 20},
                                     {"TextBodyShadow", 20}, {"PartsText", 18},   {"GoldLabel", 18}, {"CashLabel", 18},
                                     {"PartsButton", 16},    {"PopUpText", 19},   {"PopUp", 19}};

constexpr StyleSize ChassisFonts[] = {
    {"MainTitle", 18},      {"Specifications", 18}, {"PartsText", 18},   {"PartsButton", 16}, {"GoldLabel", 18},
    {"CashLabel", 18},      {"MainBody", 18},       {"TitleShadow", 22}, {"Title", 22},       {"TextBody", 22},
    {"TextBodyShadow", 22}, {"PartsTextLeft", 18},  {"PopUpText", 19},   {"PopUp", 19}};

constexpr StyleSize TuneFonts[] = {{"MainTitle", 18},
                                   {"MainBody", 18},
                                   {"MainBodySmall", 16},
                                   {"Specifications", 18},
                                   {"GoldLabel", 18},
                                   {"CashLabel", 18},
                                   {"PartsButton", 16},
                                   {"PartsButtonSmall", 16},
                                   {"PartsButtonSmallOn", 16},
                                   {"PartsText", 17},
                                   {"Title", 18},
                                   {"TitleShadow", 18},
                                   {"Underscore", 18},
                                   {"TextBody", 18},
                                   {"TextBodyShadow", 18},
                                   {"PopUpText", 19},
                                   {"PopUp", 19}};

constexpr StyleSize BodyFonts[] = {{"MainTitle", 18},         {"Specifications", 18}, {"PartsText", 17},
                                   {"PartsButton", 16},       {"GoldLabel", 18},      {"CashLabel", 18},
                                   {"MainBody", 18},          {"PartsTextSmall", 17}, {"PartsTextSmallCenter", 17},
                                   {"LicensePlatesText", 20}, {"PopUpText", 19},      {"PopUp", 19}};

// Of the looks here only BodyLook asks for small frames: below 1920 pixels its "PartsFrame"
// becomes "PartsFrameSmall".
std::string FrameStyle(const ShopLook& look, std::string style) {
    return look.smallFrames && Screen::Width() < 1920 ? style + "Small" : style;
}

bool Always(std::string_view) { return true; }
bool IsOnScreen(std::string_view page) { return !Memory::FullScreen && Memory::GameScreen == page; }

// Ignores the page's name: a current screen with "Tune" in its name opens the gate for whichever
// page uses TuneLook.
bool IsTuning(std::string_view) { return Contains(Memory::GameScreen, "Tune") && CanWorkOnCar(); }
bool IsInBodyShop(std::string_view page) {
    return !GarageSaves::loadingData && Memory::GameScreen == page && CanWorkOnCar();
}

}  // namespace

// The values follow the order of ShopLook's fields, and those left out keep their defaults, so
// only EngineLook grows its backdrop on tablets.
const ShopLook EngineLook{"GUI_Engine", 3, EngineFonts, Always, "EngineBackground", 0.75f, 0.09f, 0.65f, false, 0.03f};
const ShopLook ChassisLook{"GUI_Chassis", 4, ChassisFonts, IsOnScreen, "", 0, 0.08f, 0.66f};
const ShopLook TuneLook{"GUI_Tune", 4, TuneFonts, IsTuning, "Background", 0.72f, 0.08f, 0.66f};
const ShopLook BodyLook{"GUI_Body", 4, BodyFonts, IsInBodyShop, "", 0, 0.08f, 0.66f, true};

// The last garage place, Capacity - 1, does not count, even if its build has a car.
bool CanWorkOnCar() {
    return !Memory::FullScreen && Memory::CarIndex != VGarage::Capacity - 1 && Build::HasCar(Memory::VehicleID);
}

// Closes the dialog first, so that a question left open elsewhere is gone before OnOpen runs.
// Pages override OnOpen, since this method is final.
void ShopPage::OnSwitchOn() {
    GoldPurchaseDialog::CloseGoldPurchaseDialog();
    OnOpen();
}

void ShopPage::OnGui(Gui& gui) {
    // A closed gate ends the event before the skin or the dialog is touched.
    if (!look_.gate(ClassName())) return;
    gui.Use(look_.skin, look_.depth);
    for (const auto& [style, size] : look_.fonts) gui.SetFontSize(style, size);

    // The first button under a press takes it, while the last one drawn is on top. So a press meets the question
    // before the page, where the event before it showed one, and the repaint draws it over the page.
    const auto confirmation = [this] {
        if (asks_ && GoldPurchaseDialog::isDisplayingConfirmGoldPurchaseDialog)
            GoldPurchaseDialog::DisplayGoldPurchaseConfirmationDialog();
    };
    const bool repaint = gui.Is(GuiEvent::Kind::Repaint);
    if (!repaint) confirmation();
    // The counter is global, so it must start at 0 here, or places drawn by another page or on an
    // earlier event would count for this one.
    Shop::goldQuestionPlaces = 0;
    DrawPage(gui);
    // Two affordable gold buttons make the counter 2, so asks_ becomes true. A repaint uses this
    // fresh value below; a press was tested against the one from the event before.
    asks_ = question_ == Question::Anywhere || Shop::goldQuestionPlaces > 0;
    if (repaint) confirmation();
}

// The backdrop pointer is dereferenced, so it must not be null. With EngineLook the height is
// 0.75, or 0.75 + 0.03 = 0.78 on tablet widths.
void ShopPage::DrawBackdrop(Gui& gui) const {
    const bool tablet = Screen::Width() == 1024 || Screen::Width() == 2048;
    if (*look_.backdrop)
        gui.Label(At(0, 0.044f, 1, look_.backdropHeight + (tablet ? look_.tabletGrowth : 0)), look_.backdrop);
}

// Moves with Memory::OffsetLeft, while the right frame stays put. Without an offset they mirror
// each other, each 0.012 from its edge of the screen.
void ShopPage::DrawLeftFrame(Gui& gui) const {
    gui.Label(Shop::AtLeft(0.012f, look_.frameTop, 0.2f, look_.frameHeight), FrameStyle(look_, "PartsFrameReversed"));
}
void ShopPage::DrawRightFrame(Gui& gui) const {
    gui.Label(At(0.788f, look_.frameTop, 0.2f, look_.frameHeight), FrameStyle(look_, "PartsFrame"));
}

// The backdrop must come first, or it would cover the frames.
void ShopPage::DrawFrames(Gui& gui) const {
    DrawBackdrop(gui);
    DrawLeftFrame(gui);
    DrawRightFrame(gui);
}

}  // namespace kestrune
