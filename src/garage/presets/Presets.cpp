/*
 * Makes a dealership model the current car by writing its build, paint and plate into Memory.
 * InstallDealershipCar empties the premium items, then sends a real racer to its record and
 * another model to the preset table, where model and condition pick the row. Options and condition
 * are read from MainMenu, so they must be set before the call. The plate functions share one
 * letter draw and differ in how they treat the unwanted word.
 */
#include "garage/presets/Presets.h"

#include <fmt/format.h>

#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Json.h"
#include "platform/scene/Random.h"
#include "platform/scene/Resources.h"
#include "shop/paint/PaintCar.h"
#include "store/RealRacerUtil.h"
#include "store/RealRacers.h"

namespace kestrune {
namespace {

constexpr int LastModel = 100;
constexpr int Bus = 34, TwoEngineRacer = 69, RawPaintRacer = 94, FixedBuildRacer = 96;

/// The other engine of the racer that ships with twin turbos.
constexpr char NitrousConfiguration[] =
    "6918015000168014801000100000075050032971816940200099621115414112810909663880799892473333333338091338";

constexpr char RudeLetters[] = "ASS";  // a word that no plate should spell

// May return the unwanted word; both callers deal with it.
std::string PlateLetters() {
    std::string letters;
    while (letters.size() < 3) letters += static_cast<char>('A' + Random::Int(0, 26));
    return letters;
}

void Install(const std::string& build, const std::string& paint, const ExtendedVehicleID& extended) {
    // Must come first, because the paint call below reads Memory::VehicleExtendedID.
    Memory::SetExtendedVehicleID(build, extended);
    Memory::SetExtendedPaintID(paint, Memory::VehicleExtendedID);
}

void InstallStandardCar(int model, PlateDraw plate) {
    Memory::PlateID = model == Bus ? "BAD-BUS" : plate();
    const std::optional<Preset> preset = FindPreset(model, MainMenu::Condition);
    // Without a preset the present build and paint stay.
    if (!preset) return;
    Install(preset->build, preset->paint, preset->extended);
    if (preset->premiumTexture != 0)
        SetPremiumPart(MainMenu::PremiumItems[EPremiumItem::PremiumTextures], FirstPremiumID::Texture,
                       preset->premiumTexture);
}

void InstallPatchworkLivery(int option) {
    // Cleared before the livery goes on, so that whatever it sets on these blocks stands.
    for (PaintBlock* block : {&PaintCar::Wing1, &PaintCar::Wing2, &PaintCar::Scoop1, &PaintCar::Scoop2}) block->id = 0;
    Patchwork::LiveryOf(option).Install();
}

void InstallRacer(const RealRacer& racer, const VData& tune, PlateDraw plate) {
    Memory::PlateID = racer.plate ? racer.plate : plate();
    Memory::VehicleDescription = tune.VehicleDescription;

    const VData shipped = racer.Record();
    // The fixed racer uses its shipped record even when a tune exists.
    const VData& car = racer.body == FixedBuildRacer ? shipped : tune;
    const bool tuned = !(tune == shipped);
    // For example, racer 69 untuned with option 0 gets the other engine; with option 1, or once
    // tuned, it keeps the build of its record.
    const bool nitrous = racer.body == TwoEngineRacer && MainMenu::PartIndex == 0 && !tuned;
    // A tuned paint, and one racer's own, keep their textures in the string: the record then has no texture list.
    if ((tuned && racer.body != FixedBuildRacer) || racer.body == RawPaintRacer) {
        Memory::SetExtendedVehicleID(car.VehicleID, car.VehicleExtendedID);
        Memory::PaintID = car.PaintID;
    } else {
        // Reached by untuned racers except 94, and by 96 whether tuned or not.
        Install(nitrous ? NitrousConfiguration : car.VehicleID, car.PaintID, car.VehicleExtendedID);
    }
    if (racer.body == Patchwork::Body) InstallPatchworkLivery(MainMenu::PartIndex);
}

}  // namespace

std::optional<Preset> FindPreset(int model, std::string_view condition) {
    // Parsed on the first call and kept for later ones.
    static const Json Table = ParseJson(*Resources::Load<std::string>("DealershipPresets")).value();
    // Gives a path such as "/34/Turn Key". A condition with a slash or tilde would need escaping
    // in a JSON pointer.
    const Json::json_pointer place(fmt::format("/{}/{}", model, condition));
    if (!Table.contains(place)) return std::nullopt;
    const Json& row = Table.at(place);
    // A row must have a build and a paint, as at() throws without them; the other parts fall back
    // to 0.
    Preset preset{.build = row.at("build"),
                  .paint = row.at("paint"),
                  .extended = {.bodyID = model, .hoodID = row.value("hood", 0), .wingID = row.value("wing", 0)},
                  .premiumTexture = row.value("premiumTexture", 0)};
    if (row.contains("textures")) preset.extended.texturesID = row.at("textures").get<ExtendedVehicleID::Textures>();
    return preset;
}

std::string RandomPlate() {
    std::string letters;
    do {
        letters = PlateLetters();
    } while (letters == RudeLetters);
    return fmt::format("{}-{}", Random::Int(10, 999), letters);
}

// Takes the same number of random draws whatever the letters, where RandomPlate takes three more
// for each repeat.
std::string PreviewPlate() {
    std::string letters = PlateLetters();
    const int number = Random::Int(10, 999);
    if (letters == RudeLetters) letters = "ABC";
    return fmt::format("{}-{}", number, letters);
}

void InstallDealershipCar(int model, PlateDraw plate) {
    // Outside 1 to 100 nothing changes, not even the premium items.
    if (model < 1 || model > LastModel) return;
    MainMenu::PremiumItems.clear();
    // Racer numbers start at 1 and 0 means none. RealRacers and Tunes must keep the same order, as
    // one index serves both.
    if (const int number = Memory::IsRealRacer(model))
        InstallRacer(RealRacers[number - 1], RealRacerUtil::Tunes[number - 1], plate);
    else
        InstallStandardCar(model, plate);
}

}  // namespace kestrune
