/*
 * Ties the resource path of each place to the function that builds it.
 */
#include "content/places/Places.h"

#include "content/places/City.h"
#include "content/places/Strips.h"
#include "content/places/Workshop.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {

void RegisterPlaces() {
    // Static, because the registered functions keep references to these pairs after this call has
    // returned.
    static constexpr std::pair<const char*, void (*)(Object&)> Builders[] = {
        {"Places/_Garage", BuildWorkshop},       {"Places/_Track_v2", BuildStadiumStrip},
        {"Places/_Track_2", BuildDesertStrip},   {"Places/_City", BuildStreetRace},
        {"Places/_CityFreeRoam", BuildDowntown}, {"TrackExtras/WaterBarrels", BuildWaterBarrels},
    };
    for (const auto& builder : Builders) {
        // Whole paths are compared, since "Places/_City" also begins "Places/_CityFreeRoam".
        Resources::Register<Model>(builder.first, [&builder](std::string_view path) {
            return path == builder.first ? std::make_shared<Model>(Model{builder.second}) : nullptr;
        });
    }
}

}  // namespace kestrune
