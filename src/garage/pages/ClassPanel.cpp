/*
 * Draws the garage panel that checks the car against a racing class, sells or removes the class
 * and picks a car for its races. MainMenu::Class is the class being looked at, and Memory::Class
 * the one the car holds. InspectClass chooses the sheet, DrawSheet tests the car, and DrawPurchase
 * offers the class to a car that passes. Changes of class go through ChangeClass, which also
 * writes the car's record. Buttons act while the panel is being drawn, so the state can change
 * halfway through.
 */
#include <fmt/format.h>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/ScreenNames.h"
#include "garage/pages/ClassRules.h"
#include "garage/pages/GarageMyCar.h"
#include "mainmenu/MainMenu.h"
#include "shop/Layout.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

using Shop::AtLeft;

std::string Shown(const SheetText& text) { return text.translated ? Tr(text.text) : text.text; }

/// The garage slot of the car that is picked for that class's races.
int& BackupSlot(int number) { return *Memory::Garage->backupCarID.Slots()[number - 1]; }

/// The autosave does not copy the current car on this screen, so the record is written here.
void ChangeClass(int number) {
    // The class is set first, so that the record written next contains it.
    Memory::Class = number;
    GoldMenu::UpdateVehicle(Memory::CarIndex);
    GoldMenu::bNewCar = true;
}

void Follow(const RuleLink& link) {
    using Entry = MainMenu::DealershipEntry;
    if (IsDealershipScreen(link.screen))
        return MainMenu::EnterDealership(IsDealershipCarPage(link.screen) ? Entry::ProMods : Entry::Button);
    MenuDriver::ActivateMain(link.screen);
    // A link without a page stops at the main screen.
    if (link.page) MenuDriver::ActivateSub(link.page);
}

void DrawUnderline(Gui& gui, float width) {
    // The line is centred on 0.112, so a width of 0.18 runs from 0.022 to 0.202.
    gui.Label(AtLeft(0.112f - width / 2, 0.155f, width, 0.04f), "HorizontalLine");
}

void DrawRules(Gui& gui, const RacingClass& sheet, const CarAtInspection& car) {
    float y = 0.165f;
    for (const ClassRule& rule : sheet.rules) {
        // A rule that the car meets is plain text. One that it breaks is a button that leads to
        // the screen named by its link.
        if (rule.Allows(car))
            gui.Label(AtLeft(0.0505f, y, 0.175f, 0.55f), "AnalysisBodyLeft", Tr(rule.text));
        else if (gui.Button(AtLeft(0.0505f, y, 0.15f, 0.04f), "AnalysisBodyLeftRed",
                            rule.failedText ? rule.failedText : Tr(rule.text)))
            Follow(rule.link);
        // Rows are 0.046 apart whether the rule passed or not, so the third one sits at 0.257.
        y += 0.046f;
    }
}

// Returns true on a press. Some callers ignore the result and use the button as a notice.
bool BottomButton(Gui& gui, std::string_view text) {
    return gui.Button(AtLeft(0.032f, 0.63f, 0.16f, 0.072f), "PartsButton", Tr(text));
}

// Called only for a car that passes the inspection. Cash equal to the price is enough, as only a
// smaller sum is turned away.
void DrawPurchase(Gui& gui, int number, int price) {
    if (Memory::Class == number) {
        if (!BottomButton(gui, "Remove Class")) return;
        // A car that leaves the class must not stay picked for its races, and -1 means that no car
        // is picked. Class 1 has slot 0.
        if (BackupSlot(number) == Memory::CarIndex) BackupSlot(number) = -1;
        ChangeClass(0);
        Memory::DestroyTheCar = true;
    } else if (Memory::ModCash < price) {
        BottomButton(gui, "Not Enough Cash");
    } else if (BottomButton(gui, fmt::format("Tech Card - ${}", price)) && Memory::SubtractModCash(price)) {
        // Reached only after a press and a successful payment, so a failed payment leaves the
        // class as it was.
        ChangeClass(number);
        Memory::DestroyTheCar = true;
        // The cash is already spent, so the class does not wait for the autosave.
        GoldMenu::DelayAutosave(0);
    }
}

void DrawSheet(Gui& gui, int number, const RacingClass& sheet) {
    gui.Label(AtLeft(0.012f, 0.08f, 0.2f, 0.08f), "AnalysisBody", Shown(sheet.title));
    DrawUnderline(gui, sheet.underline);

    const std::string build = Memory::VehicleID;  // a link to the dealership replaces it
    const CarAtInspection car{build, Memory::Horsepower, Memory::IsSteelBody(), Memory::IsProMod()};
    DrawRules(gui, sheet, car);
    if (sheet.Admits(car)) return DrawPurchase(gui, number, sheet.price);
    BottomButton(gui, "Inspection Fail");
    // A car that no longer passes loses its class. The screen is tested again because a link
    // followed in DrawRules may have left the garage, and the current car may then be another one.
    if (Memory::Class == number && Memory::GameScreen == "GarageMyCar") ChangeClass(0);
}

void DrawNoClass(Gui& gui) {
    gui.Label(AtLeft(0.025f, 0.08f, 0.175f, 0.08f), "AnalysisBody", Tr("Class: None"));
    DrawUnderline(gui, 0.18f);
    gui.Label(AtLeft(0.05f, 0.08f, 0.125f, 0.65f), "AnalysisBody", Tr("No Class Rules or Vehicle Restrictions"));
}

}  // namespace

void GarageMyCar::InspectClass(Gui& gui) {
    // Class 0 means none and lies outside the loop, so when both values are 0 the text for no
    // class is drawn.
    for (int number = 1; number <= RacingClassCount; ++number)
        if (number == MainMenu::Class || number == Memory::Class)
            return DrawSheet(gui, number, *FindRacingClass(number));
    DrawNoClass(gui);
}

void GarageMyCar::DrawArrowsForClassSelection(Gui& gui) {
    // A car that holds a class shows that class, so there is nothing to leaf through.
    if (Memory::Class != 0) return;
    int& shown = MainMenu::Class;
    // The choices form a ring from 0 to the last class: left from 0 goes to the last, and right
    // from the last goes to 0.
    if (gui.Button(AtLeft(0.004f, 0.37f, 0.03f, 0.08f), "SmallLeft")) shown = shown <= 0 ? RacingClassCount : shown - 1;
    if (gui.Button(AtLeft(0.19f, 0.37f, 0.03f, 0.08f), "SmallRight")) shown = shown >= RacingClassCount ? 0 : shown + 1;
}

void GarageMyCar::DrawBackupChoice(Gui& gui) {
    const RacingClass* own = FindRacingClass(Memory::Class);
    // BackupSlot needs a loaded garage and a class number from 1 up, so this check has to come
    // first.
    if (!own || !Memory::Garage) return;
    gui.Label(At(0.808f, 0.38f, 0.16f, 0.04f), "HorizontalLine");
    float y = 0.4f;
    for (const char* line : {"Auto Select This", "Car When Joining", "Class Races"}) {
        gui.Label(At(0.798f, y, 0.19f, 0.55f), "AnalysisBodyLeft", Tr(line));
        y += 0.056f;
    }

    int& backup = BackupSlot(Memory::Class);
    const bool chosen = backup == Memory::CarIndex;
    Rect box = At(0.808f, 0.57f, 0.025f, 0);
    // Taking the height from the width makes the box square on a screen of any shape.
    box.height = box.width;
    // Both results are stored before they are combined. In a single condition, a press on the box
    // would skip drawing the label for that frame.
    const bool boxPressed = gui.Button(box, chosen ? "CheckBoxOn" : "CheckBoxOff");
    const bool labelPressed =
        gui.Button(At(0.843f, 0.565f, 0.175f, 0.05f), "AnalysisBodyLeft", Shown(own->backupLabel));
    // The class has one slot, so choosing this car replaces another. With car 3 shown and 5 in the
    // slot, a press stores 3 and the next press stores -1.
    if (boxPressed || labelPressed) backup = chosen ? -1 : Memory::CarIndex;
}

}  // namespace kestrune
