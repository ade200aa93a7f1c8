/*
 * Chooses the look of a car's window lettering, inspects the car for its class and writes class
 * and names on the windows. Two sets of labels exist, and ChooseStyle switches on at most one of
 * them. It must run before Inspect, because Letter writes to the set that is active. FindFittings
 * has to have filled both handles beforehand.
 */
#include "core/Memory.h"
#include "platform/render/Text3D.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/ClassCheck.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

constexpr int FirstStyle = 2, NoStickers = 9;

struct StickerStyle {
    Typeface face;
    TextLook look;
};
constexpr std::array<StickerStyle, 4> Styles{{{Typeface::Display, TextLook::Outline},
                                              {Typeface::Body, TextLook::MetallicGreen},
                                              {Typeface::Display, TextLook::Logo},
                                              {Typeface::Display, TextLook::Glow}}};

bool Shows(const Handle<Object>& set) { return set && set->ActiveSelf(); }

// An empty set, an unknown name or an object without a Text3D is skipped, so body models may lack
// some of the labels.
void Write(const Handle<Object>& set, std::initializer_list<std::string_view> names, std::string_view text) {
    for (const std::string_view name : names) {
        const Handle<Object> object = set ? set->FindBelow(name) : nullptr;
        if (const Handle<Text3D> label = object ? object->Get<Text3D>() : nullptr) label->text = text;
    }
}

// Digits 0 and 1 show the plain set, and 2 to 5 show the other set with Styles[digit - 2], so 4
// gives the Logo look. 9 hides both, and 6 to 8 leave everything as it was.
void ChooseStyle(Vehicle& car, int digit) {
    const bool plain = digit < FirstStyle;
    const bool styled = !plain && digit - FirstStyle < std::ssize(Styles);
    if (!plain && !styled && digit != NoStickers) return;
    if (car.WindowStickers) car.WindowStickers->SetActive(plain);
    if (!car.WindowStickersPro) return;
    car.WindowStickersPro->SetActive(styled);
    if (!styled) return;
    for (const Handle<Text3D>& label : car.WindowStickersPro->GetAllBelow<Text3D>()) {
        label->lettering.face = Styles[digit - FirstStyle].face;
        label->lettering.look = Styles[digit - FirstStyle].look;
    }
}

// The two sets spell their label names differently, with and without a space, and take the
// driver's text from different fields.
void Letter(const Vehicle& car, std::string_view classText) {
    if (Shows(car.WindowStickers)) {
        Write(car.WindowStickers, {"ClassLeft", "ClassRight", "ClassFront"}, classText);
        Write(car.WindowStickers, {"NameLeft", "NameRight"}, car.UserName);
    } else if (Shows(car.WindowStickersPro)) {
        Write(car.WindowStickersPro, {"Class Left", "Class Right", "Class Front"}, classText);
        Write(car.WindowStickersPro, {"Name Left", "Name Right"}, car.SideWindowSticker);
        Write(car.WindowStickersPro, {"Rear Sticker"}, car.RearSticker);
    }
}

void Inspect(Vehicle& car) {
    const ClassCheck check = ChooseClassCheck(Memory::GameSubScreen, Memory::BattleSetup, car.Class);
    const InspectedCar inspected{.build = car.VehicleID,
                                 .steel = Memory::IsSteelBody(car.GetVehicleBodyId()),
                                 .statedHorsepower = car.Horsepower,
                                 .dynoHorsepower = car.hpnew};
    // The check was chosen from car.Class above, so the class may be cleared on failure. A failed
    // car gets no new lettering.
    if (Passes(check, inspected)) {
        Letter(car, ClassSticker(check.raceClass));
    } else {
        car.Class = 0;
        car.InspectionFail = true;
    }
}

}  // namespace

void InspectAndLetter(Vehicle& car) {
    // A body without doors is treated as digit 9, which hides both sets.
    ChooseStyle(car, HasDoors(car) ? car.Digit(Build::WindowStickers) : NoStickers);
    if (HasDoors(car)) Inspect(car);
    // The other player's name, also while it is not known yet.
    if (!car.isMine && SceneName::IsTimed(Scenes::Current())) {
        // This comes after Inspect so that it replaces the UserName written there.
        Write(car.WindowStickers, {"NameLeft", "NameRight"}, Memory::CompetitorName);
    }
    if (!Memory::HasTop(car.GetVehicleBodyId(), TextureOf(Paint::Lettering2, car), TextureOf(Paint::Lettering1, car))) {
        Remove(car.go_vinyltop);
    }
}

}  // namespace kestrune
