/*
 * Rebuilds the parts that depend on a car's hood. InstallHood takes the old parts off, gathers the
 * facts for the choice in a BayBuild, lets ChooseBayModels name the models and fits them. Steps
 * for particular bodies then add doors and stripes, or take off stickers that do not suit the
 * body, hood or paint. Those steps search below the car, so they need the new parts in place, and
 * the repaint comes last to cover what is left.
 */
#include "core/Memory.h"
#include "vehicle/Previews.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/EngineBay.h"

namespace kestrune {
namespace {

/// The layer id that puts a racer's sponsor stickers on.
constexpr int StickersTexture = 85;

/// These three wear their livery on the plain hood.
bool HasLiveryHood(const Vehicle& car) {
    const int racer = Memory::HasCustomPaint(car.GetVehicleBodyId(), car.PaintID, car.VehicleExtendedID);
    return racer != 0 && racer != 16 && racer != 18 && racer != 19;
}

void InstallDoorsAndStripes(Vehicle& car) {
    // Texture 85 picks the first name and 90 the last: 87 gives index 2, StripesPinkOrangeBlue.
    // The order of the names is therefore tied to the paint ids.
    constexpr int FirstStripes = 85;
    constexpr std::array Stripes{"StripesMixed",          "StripesBlackWhite",    "StripesPinkOrangeBlue",
                                 "StripesRedBlackYellow", "StripesRedBlueYellow", "StripesWhiteYellowGreen"};
    const int bottom = TextureOf(Paint::Lettering1, car);
    car.Doors = Fit(car,
                    {bottom == 83   ? "Doors_OG"
                     : bottom == 84 ? "Doors_Primer"
                                    : "Doors_Standard",
                     Facing::Straight},
                    "Doors");
    // A texture outside that range gives an index below zero or past the end, and BodyStripes
    // stays empty.
    if (const int stripes = TextureOf(Paint::Lettering2, car) - FirstStripes;
        stripes >= 0 && stripes < std::ssize(Stripes)) {
        car.BodyStripes = Fit(car, {Stripes[stripes], Facing::Straight}, "BodyStripes");
    }
}

/// The front stickers of body 80's livery would lie across a scoop.
void TrimStripes(Vehicle& car, const BayBuild& bay) {
    constexpr int Livery = 81;
    if (bay.body != 80 ||
        (TextureOf(Paint::Lettering1, car) != Livery && TextureOf(Paint::Lettering2, car) != Livery)) {
        if (!WearsStripes(car)) RemoveTagged(car, "Stripes");
    } else if (bay.hood == 2 || bay.hood == 4 || bay.hood == 5 || IsCentrifugal(bay.adder)) {
        // Remove accepts an empty handle, so a set of stripes without front stickers is passed
        // over.
        for (const Handle<Object>& stripes : FindTagged(car, "Stripes")) {
            Handle<Object> stickers = stripes->Find("Stickers.front");
            Remove(stickers);
        }
    }
}

/// The stickers of body 90 fit neither a hood that stands open nor a grey cage.
void DropMisfitStickers(Vehicle& car, bool hoodOpen) {
    // Digits 1, 4 and 7 leave a remainder of 1 and count as grey.
    const bool greyCage = car.Digit(Build::RollCage) % 3 == 1;
    if ((!hoodOpen && !greyCage) || TextureOf(Paint::Lettering2, car) != StickersTexture) return;
    // The layer is cleared in the car's paint id, not on the model, so the repaint at the end of
    // InstallHood already works from the changed id.
    Paint::Lettering2.Texture().Write(car.PaintID, 0);
    if (car.VehicleID == Memory::VehicleID && (InGarage() || car.IsPlayers())) Memory::PaintID = car.PaintID;
}

}  // namespace

void Vehicle::InstallHood() {
    // Doors and BodyStripes are refilled for body 82 alone, so they must be emptied here. It also
    // keeps the tag searches further down from finding old parts.
    for (Handle<Object>* part : {&Hood, &BoostMesh, &Engine, &BodyStripes, &Doors}) Remove(*part);
    const bool previewed = Memory::GameScreen == "PaintHood";
    const int body = GetVehicleBodyId();
    const int hood = previewed ? HoodPreview::hoodID : Memory::GetVehicleHoodID(VehicleID, VehicleExtendedID);
    if (previewed && body == 91) Memory::FrontEndHoodMenuFirebirdHack = hood;

    const BayBuild bay{.body = body,
                       .hood = hood,
                       .adder = PowerAdder(),
                       .intake = Digit(Build::Intake),
                       .premiumForms = ResourceFiles().DetermineOpenHoodAvailability(body, hood),
                       .livery = HasLiveryHood(*this)};
    const BayModels models = ChooseBayModels(bay);
    Engine = Fit(*this, models.engine, "Engine");
    Hood = Fit(*this, {models.hood, Facing::Straight}, "Hood");
    BoostMesh = Fit(*this, models.scoop, "BoostMesh");

    if (body == 82) {
        InstallDoorsAndStripes(*this);
    } else if (body == 84) {
        if (TextureOf(Paint::Lettering1, *this) != StickersTexture) RemoveTagged(*this, "Stickers");
    } else {
        TrimStripes(*this, bay);
        // A hood that lies flat leaves room for the stickers.
        if (body == 90) DropMisfitStickers(*this, models.open && !models.flat);
    }
    Repaint(*this);
}

void ProcessRealRacerStickers(Vehicle& car) {
    const int racer = Memory::IsRealRacer(car.GetVehicleBodyId());
    const bool hasStickers = racer == 19 || racer == 20 || racer == 22;
    if (hasStickers && TextureOf(Paint::Lettering2, car) != StickersTexture) RemoveTagged(car, "Stickers");
}

}  // namespace kestrune
