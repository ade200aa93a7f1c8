// The header's GUI pass: the bar, and the pages that hang under it.
#include "accounts/OnGUIDriver.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "core/ScreenNames.h"
#include "garage/Garage.h"
#include "header/Header.h"
#include "header/Popups.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scenes.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr float BackdropHeight = 0.036f * 1.77f, TextHeight = 0.037f * 1.77f;
constexpr float GarageLoadPatience = 40;  ///< seconds
constexpr int MostCashShown = 2'000'000'000;
constexpr size_t LongestCarName = 11;

/// A backdrop of the bar, its left edge in whole pixels.
Rect Backdrop(int x) {
    // The horizontal position from At is replaced by one worked out in whole pixels: on a screen
    // 1900 pixels wide, DrawCar's first backdrop starts at -(1900 / 38) = -50, partly off the left
    // edge.
    Rect rect = At(0, 0, 0.25f, BackdropHeight);
    rect.x = static_cast<float>(x);
    return rect;
}

std::string InGold(const std::string& text) { return Header::sColorGold + text + "</color>"; }
bool HasNothingYet() { return Memory::LoggedIn != 1 && Memory::Backend_UID.empty() && Memory::VehicleCount == 0; }

void SendBlankGarageEventLog() {
    // Sends on exactly the third press; the count goes on rising, so a fourth press sends nothing.
    if (++Memory::blankGarageButtonPressed != 3) return;
    Backend::WriteEvent(
        "Blank_Garage", Json::object(), [] { Log::Info("Blank garage event sent"); },
        [](const Backend::Error&) { Log::Warning("Blank garage event failed"); });
}

void CheckForFailedLoad() {
    // OnFrame adds up the timer while the garage is not loaded. Past 40 seconds the error is
    // shown, on the main screen without a sub-screen, and ShowedFailedLoginScreen keeps the next
    // GUI event from showing it again.
    if (Header::blankGarageTimer <= GarageLoadPatience || Memory::ShowedFailedLoginScreen ||
        Memory::CompletedLoginSuccessfully || Memory::GameScreen != "Main" || !Memory::GameSubScreen.empty())
        return;
    // The device's copy is read, and nothing is written over either copy: the account's has not been read yet.
    if (!Memory::Garage) GoldMenu::LoadLocal();
    Memory::ShowedFailedLoginScreen = true;
    MenuDriver::ActivateSub("AccountsMain");
    OnGUIDriver::DisplayErrorMessage("Error code: 101");
}

bool IsHidden() {
    if (Memory::UserBanned || GoldMenu::loadingData || Memory::FullScreen) return true;
    // Both flags must be up before the bar appears. The wait for them is also where a failed load
    // is noticed, so a ban, a running load or a full-screen page, tested above, puts that check
    // off.
    if (!GoldMenu::conversion_successful || !Memory::SuccessfullyLoadedGarage) {
        CheckForFailedLoad();
        return true;
    }
    return (Memory::AREnabled && Scenes::Current() == SceneName::Menu) || !Memory::LoadingText.empty();
}

const char* HelpPageFor(std::string_view screen) {
    // The order decides: ChassisTrans also contains Chassis, and TuneGearing also contains Tune,
    // so the two exact names are tested before the broader matches. ChassisTrans thus gives Help3
    // and not Help2.
    if (Contains(screen, "Engine")) return "Help1";
    if (IsOneOf(screen, {"ChassisTrans", "TuneGearing"})) return "Help3";
    if (Contains(screen, "Chassis")) return "Help2";
    return Contains(screen, "Tune") ? "Help4" : "Help0";
}

void OpenHelp() {
    if (IsDealershipScreen(Memory::GameScreen)) return;
    Garage::DestroyTheCar = true;
    MenuDriver::ActivateOther(HelpPageFor(Memory::GameScreen));
    MenuDriver::UpdateGameSubScreen("");
}

void OpenGaragePage(const char* screen) {
    if (Contains(Memory::GameScreen, "GarageNewCar")) return;
    MenuDriver::ActivateMain(screen);
    MenuDriver::UpdateGameSubScreen("");
}

void DrawCar(Gui& gui) {
    gui.Label(Backdrop(-(Screen::Width() / 38)), "TitleLeft");
    if (Memory::CarIndex != -1) {
        gui.Label(At(0.01f, 0.0075f, 0.027f, 0.027f * 1.77f), "Help");
        if (gui.Button(At(0, 0, 0.04f, 0.1f), "Button")) OpenHelp();
    }
    if (Memory::VehicleDescription.empty())
        gui.Label(At(0, 0, 0.2f, TextHeight), "HeaderText", "Buy A Car");
    else if (gui.Button(At(0.05f, 0, 0.145f, TextHeight), "HeaderTextVehicle",
                        "Vehicle (" + FirstCharacters(Memory::VehicleDescription, LongestCarName) + ")"))
        OpenGaragePage("GarageMyCars");

    gui.Label(Backdrop(Screen::Width() / 5), "TitleLeft");
    if (gui.Button(At(1 / 5.7f, 0, 0.25f, TextHeight), "HeaderText", fmt::format(" Horsepower {}", Memory::Horsepower)))
        OpenGaragePage("GarageMyCar");
}

void DrawStoreButton(Gui& gui, const char* page, float x, float plusX) {
    const Rect plus = At(plusX, 0.0135f, 0.03f, 0.01f * 1.77f);
    // The width serves for both sides, which makes the badge square, and the area's height is how
    // far it moves left.
    gui.Label({plus.x - plus.height, plus.y, plus.width, plus.width}, "Plus");
    // The button is evaluated first, so it is drawn even on its own page, where a press does
    // nothing.
    if (!gui.Button(At(x, 0, 0.2f, 0.1f), "Button") || Memory::GameScreen == page) return;
    if (!IsDealershipScreen(Memory::GameScreen)) GoldMenu::Loadvehicle();
    Garage::DestroyTheCar = true;
    MainMenu::OpenStore(page);
}

void DrawBalances(Gui& gui) {
    gui.Label(At(3.1f * 0.25f, 0, 0.25f, BackdropHeight), "TitleRight");
    gui.Label(At(0.79f, 0.014f, 0.17f, 0.022f * 1.77f), "HeaderText",
              InGold(fmt::format("${}{}", Memory::GoldCash, Tr(" Gold"))));
    gui.Label(Backdrop(11 * Screen::Width() / 20), "TitleRight");
    const std::string cash =
        Memory::ModCash > MostCashShown ? Tr("$ 2000000000 Cash") : fmt::format("${}{}", Memory::ModCash, Tr(" Cash"));
    gui.Label(At(0.575f, 0, 0.25f, TextHeight), "HeaderText", Header::sColorGreen + cash + "</color>");
    // Without a car, or for a guest with nothing yet, the balances are shown but do not lead to
    // the store.
    if (Memory::CarIndex == -1 || HasNothingYet()) return;
    DrawStoreButton(gui, "Cash", 0.6f, 0.78f);
    DrawStoreButton(gui, "Gold", 0.8f, 0.96f);
}

/// A guest who comes to choose a car before having one is given the starter car first.
bool PrepareDealershipPage(Gui& gui) {
    // False on the category page too, so DrawPages goes on to the other pages there; on the
    // remaining dealership screens the true below ends its search.
    if (!IsDealershipScreen(Memory::GameScreen) || Memory::GameScreen == DealershipPage::Categories) return false;
    gui.SetFontSize({"BodyText", "BodyTextCenter", "TableRow"}, 16);
    if (HasNothingYet()) MainMenu::GetInitialBuilderCar();
    return true;
}

void DrawHomeNotice(Gui& gui) {
    const auto line = [&](float y, const std::string& text) { gui.Label(At(0, y, 0.2f, 0.05f), "HeaderText", text); };
    if (Memory::LoggedIn == 1 && Memory::SignedUp == 1) {
        line(0.15f, "<color=white>" + Tr("Welcome Back!") + "</color>");
        line(0.2f, "<color=#00ffffff>~ " + Memory::UserName + " ~</color>");
        return;
    }
    line(0.15f, "<color=red>" + Tr("YOU ARE PLAYING AS GUEST") + "</color>");
    line(0.25f, InGold(Tr("Create account to")));
    line(0.3f, InGold(Tr("participate in")));
    line(0.35f, InGold(Tr("tournaments!")));
}

}  // namespace

void Header::OnGui(Gui& gui) {
    if (!gSkin) {  // a new header draws from its second GUI event on
        gSkin = &Skin::Named("GUI_Header");
        return;
    }
    gui.Use("GUI_Header", 1);  // the pop-ups stand in front of everything
    Popups::PopupLoop(gui);
    gui.SetDepth(2);
    // Stands before the check for hiding, so the button also works while the garage does not
    // appear. A pass that draws the whole bar lowers the flag at its end.
    if (Memory::enableBlankGarageButton && gui.Button(At(0, 0.5f, 0.5f, 0.5f), "Blank")) SendBlankGarageEventLog();
    if (IsHidden()) return;

    // Each GUI event scrolls by the glide and then divides it by 1.05. A glide of 10 pixels that
    // no touch renews adds up to about 10 * 21 = 210.
    scrollPosition.y += TouchScroll;
    TouchScroll /= 1.05f;
    gui.SetFontSizes({{"HeaderText", 19}, {"HeaderTextVehicle", 18}, {"BodyTextCenter", 18}});
    DrawCar(gui);
    DrawBalances(gui);
    // DrawCar has already run, so the new figure appears with the next GUI event.
    if (Memory::Horsepower == 0) Dyno();
    if (Memory::GameScreen == "Main") DrawHomeNotice(gui);
    DrawPages(gui);
    DrawHeaderStatus(gui);
    if (HasNothingYet()) MainMenu::GetInitialBuilderCar();
    Memory::enableBlankGarageButton = false;
}

void Header::DrawPages(Gui& gui) {
    DrawHelp(gui);
    if (PrepareDealershipPage(gui)) return;
    // Tried in this order; the first page that reports having drawn ends the search, so at most
    // one of the three appears.
    for (const auto page : {&Header::DrawLicensePage, &Header::DrawBracketPage, &Header::DrawCareerPages})
        if ((this->*page)(gui)) return;
}

}  // namespace kestrune
