/*
 * Lists the player's cars in a scrolling table, where a row selects its car and the selected row
 * also offers to get in or rename. OnFrame turns a drag into a glide speed, and OnGui applies it,
 * finishes a pending renaming and then draws the rows. A renaming spans many passes: DrawRow opens
 * the shared keyboard and notes the car in renaming_, and FinishRenaming waits until that keyboard
 * is done.
 */
#include "garage/pages/GarageMyCars.h"

#include <fmt/format.h>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "garage/pages/ClassRules.h"
#include "garage/pages/GarageMyCar.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/MenuWidgets.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/input/ScreenKeyboard.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr size_t LongestName = 25;
// The pitch is smaller than the height, so neighbouring rows overlap by 0.005.
constexpr float RowPitch = 0.065f, RowHeight = 0.07f;  ///< shares of the screen's height

// Moves the list by the present speed, then slows it: a speed of 10 moves it 10 pixels, then about
// 9.5. OnGui takes two such steps a pass.
void Glide() {
    GarageMyCars::scrollPosition.y += GarageMyCars::TouchScroll;
    GarageMyCars::TouchScroll /= 1.05f;
}

/// The touch that stops a glide is no press.
bool RowButton(Gui& gui, float x, int slot, float width, std::string_view style, std::string_view text) {
    // The button stands first in the condition, because it must be drawn even while a glide makes
    // its press void.
    return gui.Button(At(x, slot * RowPitch, width, RowHeight), style, text) && GarageMyCars::TouchScroll < 0.1f;
}

void Select(int slot) {
    // Needs the old index, so it runs before CarIndex changes.
    GoldMenu::UpdateVehicle(Memory::CarIndex);
    Memory::CarIndex = slot;
    Memory::Garage->SelectedVehicle = std::to_string(slot);
    GoldMenu::Loadvehicle();
    // Copied after the load, so that the menu takes the class as the load leaves it.
    MainMenu::Class = Memory::Class;
    Memory::RepaintCar = true;
    Memory::ChooseACar = false;
}

void DrawClassMarks(Gui& gui, int slot, const VData& car, bool current) {
    // A class that is not a number counts as 0, which has no entry, and the row then gets no
    // marks.
    const RacingClass* racingClass = FindRacingClass(ParseInt(car.Class).value_or(0));
    if (!racingClass) return;
    const float shift = current ? 0.035f : 0.04f;
    if (std::ranges::any_of(Memory::Garage->backupCarID.Slots(), [=](const int* backup) { return *backup == slot; })) {
        Rect mark = At((current ? 0.6075f : 0.87f) - shift, (slot + 0.15f) * RowPitch, 0.025f, 0);
        // Width and height are shares of different screen sides, so the height is taken from the
        // width to make the mark square.
        mark.height = mark.width;
        gui.Label(mark, "CheckBoxOn");
    }
    gui.Label(At((current ? 0.59f : 0.85f) - shift, (slot - 0.08f) * RowPitch, 0.1f + shift, RowHeight), "CashLabel",
              racingClass->tag);
}

void Rename(int slot, const std::string& name) {
    VData* car = Memory::Garage->At(slot);
    if (!car) return;
    car->VehicleDescription = name;
    // The current car's name is also held in Memory, which would otherwise go on showing the old
    // one.
    if (slot == Memory::CarIndex) Memory::VehicleDescription = name;
    Preferences::SetString(fmt::format("VehicleDescription{}", slot), name);
    GoldMenu::bNewCar = true;
}

}  // namespace

void GarageMyCars::OnFrame() {
    const auto touches = Input::Touches();
    // The drag is scaled to a screen 1200 wide: on one of 2400, a move of 30 gives 2 * 30 / 5 = 12
    // pixels a step. Without a moving touch the old speed stays and Glide wears it down.
    if (!touches.empty() && touches.front().phase == Touch::Phase::Moved)
        TouchScroll = static_cast<float>(Screen::Width()) / 1200 * touches.front().delta.y / 5;
}

void GarageMyCars::OnGui(Gui& gui) {
    UseMainSkin(gui, 3);
    Glide();
    Glide();
    TBOrbit::Skip = true;
    Memory::FullScreen = false;
    gui.Label(At(0, 0, 1, 1), "Checkered");
    gui.Label(At(0, 0.122f, 1, 0.58f), "Heading", Tr("Select Vehicle Below"));
    // Runs before the list, so that a new name shows in the same pass.
    FinishRenaming();
    {
        // Counts one row more than there are cars, which leaves room below the last one.
        const Rect content = At(0, 0, 0.6f, (Memory::VehicleCount + 1) * RowHeight);
        const auto list = gui.ScrollView(At(0, 0.2f, 0.92f, 0.53f), scrollPosition, content);
        for (int slot = 0; slot < Memory::VehicleCount; ++slot)
            if (const VData* car = Memory::Garage ? Memory::Garage->At(slot) : nullptr) DrawRow(gui, slot, *car);
    }
    GarageMyCar::DrawMenuOptions(gui, {"GarageLabel", ToMainScreen("GarageMyCar")});
}

void GarageMyCars::DrawRow(Gui& gui, int slot, const VData& car) {
    const std::string text = fmt::format("{}. {}", slot + 1, car.VehicleDescription);
    if (slot != Memory::CarIndex) {
        if (RowButton(gui, 0.09f, slot, 0.825f, "TableRow", text)) Select(slot);
        return DrawClassMarks(gui, slot, car, false);
    }
    const bool rowPressed = RowButton(gui, 0.09f, slot, 0.56f, "TableRowSelected", text);
    DrawClassMarks(gui, slot, car, true);
    // The button is asked before rowPressed, since the other order would leave it undrawn in the
    // pass where the row is pressed.
    if (RowButton(gui, 0.65f, slot, 0.12f, "TableRowSelectedCenter", Tr("Get In ")) || rowPressed) {
        Select(slot);
        MenuDriver::ActivateMain("GarageMyCar");
    }
    if (RowButton(gui, 0.77f, slot, 0.15f, "TableRowSelectedCenter", Tr("Rename"))) {
        MainMenu::keyboard = ScreenKeyboard::Open(Memory::VehicleDescription);
        renaming_.emplace(slot);
    }
}

void GarageMyCars::FinishRenaming() {
    // This copy keeps the keyboard alive after MainMenu lets go of it below.
    const std::shared_ptr<ScreenKeyboard> keyboard = MainMenu::keyboard;
    if (!renaming_ || !keyboard || !keyboard->Done()) return;
    // Only a name that is taken lets the shared keyboard go; the car is forgotten either way, so that another field's
    // keyboard is never read as a name.
    if (!keyboard->Cancelled() && !keyboard->text.empty()) {
        Rename(renaming_->Slot(), FirstCharacters(keyboard->text, LongestName));
        MainMenu::keyboard = nullptr;
    }
    renaming_.reset();
}

}  // namespace kestrune
