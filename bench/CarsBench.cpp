/*
 * Times how long each car body takes to appear and to be put together again with one part changed,
 * and counts triangles. For each body Measure draws a car once, assembles it at both quality
 * levels, then swaps a part and times the assembly alone. Meshes stay cached between these steps,
 * so their order decides what is measured.
 */
#include "Bench.h"
#include "content/Content.h"
#include "content/cars/ShowCar.h"
#include "content/cars/body/BodySpec.h"
#include "platform/device/Window.h"
#include "platform/render/RenderPicture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

constexpr int Best = 2, Lowest = 0;

/// Puts the car together, makes the meshes that are not cached, and counts their triangles.
size_t Assemble(const ShowCar& car, int quality) {
    Object& root = Object::Create("Car");
    World::Assemble([&] { car.Build(root); });
    size_t triangles = 0;
    // Three indices make a triangle, so 36 indices count as 12.
    for (const auto& renderer : root.GetAllBelow<Renderer>())
        triangles += renderer->mesh->Data(quality).indices.size() / 3;
    World::Clear();
    return triangles;
}

/// Includes the upload and one small frame.
void Draw(const ShowCar& car) {
    RenderPicture([&](Object& root) { car.Build(root); }, {.width = 32, .height = 32});
    World::Clear();
}

Json Measure() {
    const Window window({.width = 16, .height = 16, .mode = WindowOptions::Mode::Offscreen});
    RegisterContent();
    std::vector<double> firstDraws, refits;
    size_t most = 0, mostAtLowest = 0;
    double memory = 0;
    for (int id = 1; id <= Cars::BodyCount; ++id) {
        ShowCar car{.bodyId = id,
                    .parts = {"Hood1Open", "Engine07RootsGarage", "Wing2", "Headers2", "Plate", "Driver"}};
        // Has to come before Assemble, which would make meshes beforehand and leave their cost out
        // of this figure.
        firstDraws.push_back(MillisecondsOf([&] { Draw(car); }));
        most = std::max(most, Assemble(car, Best));
        mostAtLowest = std::max(mostAtLowest, Assemble(car, Lowest));
        // Replaces Hood1Open, the first part; the other five stay, so their meshes can come from
        // the cache.
        car.parts.front() = Cars::LoadBody(id).open ? "Engine07Screw" : "Hood2Open";
        refits.push_back(MillisecondsOf([&] { Assemble(car, Best); }));
        memory = std::max(memory, ResidentMegabytes());
    }
    return {{"first_draw_ms", Percentile(firstDraws, 0.5)},
            {"refit_ms", Percentile(refits, 0.5)},
            {"triangles", most},
            {"triangles_lowest", mostAtLowest},
            {"peak_mb", memory}};
}

const Benchmark CarsBenchmark("cars", "Shows each body in race trim for the first time, then changes one part",
                              Measure);

}  // namespace
}  // namespace kestrune
