/*
 * Draws the reset buttons of the pro tuning page with a second column beside them, and carries out
 * what they ask. A press in the first column acts at once or toggles panel_, which decides whether
 * the quick paints or the centre-of-gravity buttons stand in the second; a press there closes the
 * options and the panel. The build and the paint change in Memory. Paint changes and full resets
 * also set Memory::DestroyTheCar, while the centre of gravity is written straight to the car in
 * the scene.
 */
#include "core/Memory.h"
#include "garage/Garage.h"
#include "garage/hubs/Hubs.h"
#include "platform/scene/Object.h"
#include "shop/Trade.h"
#include "shop/paint/PaintCar.h"
#include "shop/tuning/TuneTune.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"
#include "store/RealRacers.h"
#include "vehicle/Vehicle.h"

// The options panel of the pro tuning page.
namespace kestrune {
namespace {

/// Buttons stacked from the height of "Options".
class ButtonColumn {
public:
    ButtonColumn(Gui& gui, float x, float width) : gui_(gui), x_(x), width_(width) {}

    bool Button(std::string_view caption) {
        // std::exchange gives the present height and moves y_ on, so three buttons stand at 0.29,
        // 0.41 and 0.53. A caller that returns at a press leaves the later ones undrawn for that
        // event.
        return gui_.Button(At(x_, std::exchange(y_, y_ + 0.12f), width_, 0.085f), "PartsButton", caption);
    }

private:
    Gui& gui_;
    float x_, width_, y_ = 0.29f;
};

void Announce(std::string message) { TuneMenu::CallPopup(ScreenSize() / 2.f, {125, 50}, std::move(message), 1); }

// Writes the digits twice, into the build in Memory and into the Vehicle in the scene, whose other
// digits stay as they are. The second write is skipped when no such object or component is found.
void InstallCog(std::string_view digits) {
    Shop::Install(Build::CenterOfGravity.With(Memory::VehicleID, digits));
    const Handle<Object> shown = World::Find(Garage::CarName);
    if (const auto car = shown ? shown->Get<Vehicle>() : Handle<Vehicle>())
        car->SetExtendedVehicleID(Build::CenterOfGravity.With(car->VehicleID, digits), car->VehicleExtendedID);
}

void SaveCog() {
    if (VData* record = Memory::CurrentRecord()) record->InstantCenter = Build::CenterOfGravity.Text(Memory::VehicleID);
    Announce("  Saved");
}

void LoadCog() {
    // The saved text holds these digits alone, so it is read from 0 and not from their place in
    // the build.
    constexpr Field Whole{0, Build::CenterOfGravity.width};
    const VData* record = Memory::CurrentRecord();
    // The record may be null, so it is tested first, and the length before the digits. Whatever
    // fails a test is replaced by the neutral setting.
    const bool sound =
        record && std::ssize(record->InstantCenter) == Whole.width && Whole.TryRead(record->InstantCenter);
    InstallCog(sound ? record->InstantCenter : Build::NeutralCenterOfGravity);
    Announce(" Loaded");
}

void ResetCog() {
    InstallCog(Build::NeutralCenterOfGravity);
    Announce("  Reset");
}

/// True when one was pressed, as with the quick paints.
bool DrawCogButtons(Gui& gui) {
    ButtonColumn column(gui, 0.342f, 0.15f);
    for (const auto& [caption, act] : {std::pair{"Save", &SaveCog}, {"Load", &LoadCog}, {"Reset", &ResetCog}}) {
        if (!column.Button(caption)) continue;
        act();
        GoldMenu::UpdateVehicle(Memory::CarIndex);
        return true;
    }
    return false;
}

void InstallQuickPaint(int option) {
    PaintCar::Wing1.id = PaintCar::Wing2.id = PaintCar::Scoop1.id = PaintCar::Scoop2.id = 0;
    Memory::DestroyTheCar = true;
    // "Multi" recolours the paint that the car has; the dealership installs the racer's own under it first.
    if (option == 0) {
        Memory::PaintID = Patchwork::AsMulti(Memory::PaintID);
        return;
    }
    Patchwork::LiveryOf(option).Install();
}

bool DrawQuickPaints(Gui& gui) {
    ButtonColumn column(gui, 0.342f, 0.08f);
    // The number is the option and not the position: "Multi" stands second but is option 0, which
    // InstallQuickPaint treats apart.
    for (const auto& [caption, option] : {std::pair{"Black", 1}, {"Multi", 0}, {"White", 2}, {"Primer", 3}}) {
        if (!column.Button(caption)) continue;
        InstallQuickPaint(option);
        return true;
    }
    return false;
}

void ResetPaint(const RealRacer& racer) {
    constexpr int BodyWithPlainWing = 96;  // as it is sold; the reset gives the wing its top layer too
    std::string paint = racer.paint;
    ExtendedVehicleID extended = Memory::VehicleExtendedID;
    if (racer.body == BodyWithPlainWing) {
        // Only the Wing2 block of the copy changes, and its new digits are those of the Scoop2
        // block in the paint as sold.
        Paint::Wing2.Block().Write(paint, Paint::Scoop2.Block().Text(racer.paint));
        extended.texturesID = {{70, 70, 70, 71, 71, 71}};
    }
    Memory::SetExtendedPaintID(paint, extended);
}

void ResetAll(const VData& tune) {
    Memory::SetExtendedVehicleID(tune.VehicleID, tune.VehicleExtendedID);
    Memory::PaintID = tune.PaintID;
}

// Call it when Memory already holds the new values. Clearing bReset closes the options from the
// next draw on.
void FinishReset() {
    Memory::DestroyTheCar = true;
    GoldMenu::UpdateVehicle(Memory::CarIndex);
    TuneTune::bReset = false;
}

}  // namespace

void TuneTune::DrawResetButtons(Gui& gui) {
    ButtonColumn column(gui, 0.182f, 0.15f);
    if (column.Button("COG")) Toggle(Panel::Cog);

    // IsRealRacer counts from 1, so 4 gives index 3 in both RealRacers and Tunes. A result of 0
    // gives -1, and such a car is offered "COG" alone.
    if (const int racer = Memory::IsRealRacer() - 1; racer >= 0) {
        if (column.Button("Reset  Paint")) {
            // This body has several paints to choose from, so the press opens the quick paints
            // instead of resetting at once.
            if (RealRacers[racer].body == Patchwork::Body) {
                Toggle(Panel::Paint);
                GoldMenu::UpdateVehicle(Memory::CarIndex);
            } else {
                ResetPaint(RealRacers[racer]);
                FinishReset();
            }
        }
        if (column.Button("Reset  All")) {
            ResetAll(RealRacerUtil::Tunes[racer]);
            FinishReset();
        }
    }

    // Tested after the buttons above, so a panel that was opened just now is drawn in the same
    // event.
    if ((panel_ == Panel::Paint && DrawQuickPaints(gui)) || (panel_ == Panel::Cog && DrawCogButtons(gui))) {
        bReset = false;
        panel_ = Panel::None;
    }
}

}  // namespace kestrune
