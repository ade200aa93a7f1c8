#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/ScreenNames.h"
#include "garage/Garage.h"
#include "garage/TBOrbit.h"
#include "garage/presets/Presets.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/MenuWidgets.h"
#include "mainmenu/dealership/CarPage.h"
#include "mainmenu/dealership/Catalogue.h"
#include "platform/device/Screen.h"
#include "shop/Layout.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr int FirstProMod = 31;

using Entry = MainMenu::DealershipEntry;

/// What a way in does besides keeping the player's car aside. The garage puts the preset of the model on show into
/// the current car on its next frame in any case.
struct Entrance {
    Entry entry;
    bool hides;            ///< takes the withheld models out of the lists first
    bool clearsSubScreen;  ///< in case a page of the home screen left one
    bool previews;         ///< draws a plate and puts the first model's preset in at once
    bool rebuilds;         ///< asks for the car on show to be made anew, with the loading note
};

// clang-format off
constexpr Entrance Entrances[] = {
    {Entry::Picture, true,  true,  true,  true},
    {Entry::Button,  true,  false, true,  true},
    {Entry::Bar,     false, true,  false, true},
    {Entry::Sale,    false, false, false, false},
    {Entry::ProMods, true,  false, true,  true},
};
// clang-format on

int FirstModel(Entry entry) {
    if (entry == Entry::Bar) return 1;
    if (entry == Entry::Sale) return MainMenu::NewCarSales.empty() ? 1 : MainMenu::NewCarSales.front();
    const std::vector<int> models = Catalogue::ModelsOf(DealershipPage::All);
    return models.empty() ? 1 : models.front();
}

/// Shows a list at that model, or else at its first. An empty list does not open, and gives false.
bool OpenList(const char* screen, int model = 0) {
    const std::vector<int> models = Catalogue::ModelsOf(screen);
    if (models.empty()) return false;
    const auto found = std::ranges::find(models, model);
    MainMenu::NewCarArrayPosition = found == models.end() ? 0 : static_cast<int>(found - models.begin());
    Memory::PartIndex = models[MainMenu::NewCarArrayPosition];
    MenuDriver::ActivateOther(screen);
    return true;
}

/// One place on from `position`, round the ends. The sale's list may have shrunk under it.
int Stepped(int position, int step, int count) {
    if (step > 0) return position + 1 < count ? position + 1 : 0;
    return position > 0 ? std::min(position, count) - 1 : count - 1;
}

void StepToModel(int step) {
    if (Memory::GameScreen == DealershipPage::AllCars) {
        const bool beyond = step < 0 && Memory::PartIndex > Memory::iTotalCars;
        Memory::PartIndex =
            beyond ? Memory::PartIndex - 1 : Stepped(Memory::PartIndex - 1, step, Memory::iTotalCars) + 1;
    } else if (const std::vector<int> models = Catalogue::ModelsOf(Memory::GameScreen); !models.empty()) {
        MainMenu::NewCarArrayPosition = Stepped(MainMenu::NewCarArrayPosition, step, std::ssize(models));
        Memory::PartIndex = models[MainMenu::NewCarArrayPosition];
    }
}

bool OwnsKeptCar() { return Memory::Garage && Memory::Garage->At(Memory::CarIndexLast); }

void ReturnToOwnCar() {
    MainMenu::Condition = SaleCondition::Builder;
    if (OwnsKeptCar()) Memory::CarIndex = Memory::CarIndexLast;
    GoldMenu::Loadvehicle();
    Garage::DestroyTheCar = Garage::PresetIsStale = true;
}

void BackToCategories() {
    Memory::PartIndex = 1;
    MenuDriver::ActivateOther(DealershipPage::Categories);
    if (OwnsKeptCar()) ReturnToOwnCar();
}

/// The first two columns share out the room that a notch takes.
Rect InColumn(int column, const Rect& shares) {
    Rect place = Shop::OnScreen(shares);
    if (column > 1) return place;
    const int half = Memory::OffsetLeft / 2;
    place.x += static_cast<float>(column == 0 ? Memory::OffsetLeft : half);
    place.width -= static_cast<float>(half);
    return place;
}

void DrawCategories(Gui& gui) {
    TBOrbit::Skip = true;
    Memory::FullScreen = false;
    gui.Label(At(0, 0, 1, 1), "Checkered");
    // All the pictures first, then all the names, which stand on them.
    for (const Category& category : Catalogue::Categories()) {
        const bool pressed = gui.Button(InColumn(category.column, category.frame), "BasicButtonNewCar");
        gui.Label(InColumn(category.column, category.pictureFrame), category.picture);
        if (pressed) OpenList(category.screen);
    }
    for (const Category& category : Catalogue::Categories()) {
        const Rect& frame = category.frame;
        const Rect caption{frame.x + (frame.width - 0.11f) / 2, frame.y + frame.height - 0.078f, 0.11f, 0.065f};
        if (gui.Button(InColumn(category.column, caption), "PartsButton", Tr(category.caption)))
            OpenList(category.screen);
    }
}

void DrawCarPage(Gui& gui) {
    MainMenu::DisplayCustomLightsButton(gui);
    if (Memory::VehicleCount != 0 && !CarPage::HasAccount()) {
        gui.Label(Shop::AtLeftNarrowed(0.23f, 0.64f, 0.54f, 0.1f), "ChromeFrameSmall");
        gui.Label(Shop::AtLeftNarrowed(0.25f, 0.67f, 0.54f, 0.1f), "HeadingLeft",
                  Tr("CREATE ACCOUNT OR LOG IN TO SAVE GAME DATA"));
    }
    gui.Label(Shop::AtLeft(0.012f, 0.08f, 0.2f, 0.66f), "PartsFrameReversedSmall");
    gui.Label(At(0.788f, 0.08f, 0.2f, 0.66f), "PartsFrameNormalSmall");
    if (Memory::PartIndex != 0 && Memory::IsRealRacer(Memory::PartIndex))
        CarPage::DrawRacer(gui);
    else
        CarPage::DrawStandardCar(gui);
}

void DrawPaging(Gui& gui) {
    const auto side = static_cast<float>(Screen::Height() / 5);
    const auto arrow = [&](float x, const char* style) {
        const Rect corner = At(x, 0.32f, 0, 0);
        return gui.Button({corner.x, corner.y, static_cast<float>(Screen::Width() / 21), side}, style);
    };
    if (arrow(0.769f, "LeftArrow")) StepToModel(-1);
    if (arrow(0.96f, "RightArrow")) StepToModel(1);
    const Rect back = At(0.778f, 0.085f, 0, 0);
    if (IsDealershipCarPage(Memory::GameScreen) && gui.Button({back.x - side, back.y, side, side}, "Back"))
        BackToCategories();
}

}  // namespace

void MainMenu::HideRealRacers() {
    const auto hidden = Memory::hiddenPurchases.find("Vehicles");
    if (hidden != Memory::hiddenPurchases.end()) Catalogue::Hide(hidden->second);
}

void MainMenu::EnterDealership(DealershipEntry entry) {
    if (Memory::IsOnAnyDealershipScreen()) return;
    const Entrance& way = *std::ranges::find(Entrances, entry, &Entrance::entry);
    // The record is the one thing that keeps the car while a preset stands in for it.
    GoldMenu::UpdateVehicle(Memory::CarIndex);
    if (way.hides) HideRealRacers();
    Memory::PartIndex = FirstModel(entry);
    Memory::CarIndexLast = std::exchange(Memory::CarIndex, 0);
    Memory::oldVID = Memory::VehicleID;
    Memory::oldEVID = Memory::VehicleExtendedID;
    Memory::oldPID = Memory::PaintID;
    Garage::PresetIsStale = true;

    if (entry == Entry::Sale) Condition = SaleCondition::TurnKey;
    // The home screen offers the sale only while it has models.
    if (entry != Entry::Sale || !OpenList(DealershipPage::Sales)) MenuDriver::ActivateOther(DealershipPage::Categories);
    if (way.clearsSubScreen) MenuDriver::UpdateGameSubScreen("");
    if (way.previews) InstallDealershipCar(1, RandomPlate);
    if (way.rebuilds) {
        Garage::DestroyTheCar = true;
        PopUpText = "Loading";
        Memory::FullScreen = false;
    }
    if (entry == Entry::ProMods) OpenList(DealershipPage::ProModified, FirstProMod);
}

void MainMenu::LeaveDealership() {
    Memory::VehicleID = Memory::oldVID;
    Memory::VehicleExtendedID = Memory::oldEVID;
    Memory::PaintID = Memory::oldPID;
    ReturnToOwnCar();
    MenuDriver::UpdateGameSubScreen("");
}

void MainMenu::DrawDealership(Gui& gui) {
    const bool onCategories = Memory::GameScreen == DealershipPage::Categories;
    if (onCategories)
        DrawCategories(gui);
    else
        TBOrbit::Skip = TBOrbit::MainMenu = TBOrbit::GraphicsMenu = false;

    if (onCategories || Memory::LoggedIn == 1 || !Memory::Backend_UID.empty() || Memory::VehicleCount != 0) {
        const auto home = [] {
            LeaveDealership();
            MenuDriver::ActivateOther("Main");
        };
        DrawWideBar(gui, "HomeMainNew", home, LeaveDealership);
    }
    if (onCategories || !Memory::IsOnAnyDealershipScreen()) return;
    DrawCarPage(gui);
    if (Memory::IsOnAnyDealershipScreen()) DrawPaging(gui);
}

}  // namespace kestrune
