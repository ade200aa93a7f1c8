/*
 * Declares the gallery's car sheets as namespace-scope objects, which join the sheet list before
 * `main` runs. They share one generator: it walks the body ids, hands a car with only body and
 * paint set to the sheet's own function, and makes a tile from each captioned variant that comes
 * back. The cars are described when the gallery asks for the tiles and built only when a tile is
 * drawn, so tiles dropped by the pattern cost no rendering.
 */
#include <set>

#include <fmt/format.h>

#include "app/gallery/Sheet.h"
#include "content/cars/CarModels.h"
#include "content/cars/ShowCar.h"
#include "content/cars/body/BodySpec.h"

namespace kestrune {
namespace {

constexpr std::array<uint32_t, 7> Paints = {0x8c0808, 0x08606a, 0xb07c00, 0x340c64, 0x0a38a0, 0xa83400, 0x2c6a14};

/// One tile for each of the cars that `carsOf` makes from each body.
auto ForEveryBody(std::function<std::map<std::string, ShowCar>(ShowCar)> carsOf) {
    // Returns a function instead of the tiles, since this runs during static initialisation, when
    // neither the content nor the command line has been dealt with.
    return [carsOf] {
        std::vector<Tile> tiles;
        for (int id = 1; id <= Cars::BodyCount; ++id) {
            // Body ids start at 1 and paints repeat every seven: body 7 takes entry 0 and body 8
            // entry 1. `SamePaint` is read here, so it must be set before the tiles are made.
            for (const auto& [caption, car] :
                 carsOf({.bodyId = id, .paint = SamePaint.value_or(Color::Hex(Paints[id % Paints.size()]))})) {
                // The tile outlives this loop's map, so the car is copied into the lambda.
                tiles.push_back({fmt::format("{:02} {}", id, caption), [shown = car](const PictureSetup& setup) {
                                     return RenderPicture([&](Object& root) { shown.Build(root); }, setup);
                                 }});
            }
        }
        return tiles;
    };
}

using Choices = std::map<std::string, ShowCar>;

const Sheet Bodies("bodies", ForEveryBody([](ShowCar car) {
                       return Choices{{Cars::LoadBody(car.bodyId).about, car}};
                   }));

const Sheet Racers("racers", ForEveryBody([](ShowCar car) {
                       const int id = car.bodyId;
                       // The remainder varies the parts between neighbours: wings run from 1 to 3
                       // and headers from 2 to 4, so body 5 gets Wing3 and Headers4.
                       car.parts = {"Hood1Open",
                                    "Engine07RootsGarage",
                                    fmt::format("Wing{}", id % 3 + 1),
                                    fmt::format("Headers{}", id % 3 + 2),
                                    "Plate",
                                    "Driver"};
                       return Choices{{"in race trim", car}};
                   }));

const Sheet Stances("stances", ForEveryBody([](ShowCar car) {
                        // A big wheel brings its own tyre, and the game shrinks its anchors a little.
                        ShowCar big = car;
                        big.wheelId = 30;
                        big.wheelScale = {0.96f, 0.95f};
                        // The map orders the tiles by caption, whatever the order of insertion
                        // here.
                        Choices choices{{"gasser", car}, {"slammed", car}, {"on big wheels", big}};
                        choices["gasser"].wheelLift = {-0.2f, -0.1f};
                        choices["slammed"].wheelLift = {0.1f, 0.1f};
                        // Only these bodies may be slammed on big wheels.
                        if (std::set{6, 11, 42, 51, 61, 63, 66, 67, 71, 75, 83, 84, 86, 88, 91, 92, 93, 94, 97, 98}
                                .contains(car.bodyId)) {
                            choices["slammed on big wheels"] = big;
                            choices["slammed on big wheels"].wheelLift = {0.1f, 0.1f};
                        }
                        return choices;
                    }));

/// Every fitted model, on a body of each kind and on those with models of their own.
const Sheet Fitted("fitted", ForEveryBody([](ShowCar car) {
                       Choices choices;
                       // An empty map yields no tile, which leaves the body off this sheet.
                       if (!std::set{1, 56, 66, 77, 82, 94, 100}.contains(car.bodyId)) return choices;
                       for (const std::string& path : CarModelPaths(car.bodyId)) {
                           const std::string name = path.substr(CarFolder(car.bodyId).size());
                           if (name.starts_with("BaseLow") || name.starts_with("Wheelie")) continue;
                           // Replacing the whole list also drops the hood that the previous model
                           // may have added.
                           car.parts = {name};
                           const bool comesThroughHood = (name.starts_with("Engine") || name.starts_with("Lexan")) &&
                                                         name.find("Full") == name.npos;
                           if (comesThroughHood)
                               car.parts.push_back(name.find("Cowl") == name.npos ? "Hood1Open" : "Hood2Open");
                           choices[name] = car;
                       }
                       return choices;
                   }));

}  // namespace
}  // namespace kestrune
