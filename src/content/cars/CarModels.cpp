/*
 * Turns resource paths into car models, materials and the text that lists the optional resources.
 * The list functions fill a map of named recipes for each body, which is gathered on first use and
 * then kept. `MakeModel` picks a recipe by the path and wraps it in a function, so the meshes are
 * made only when that function gets a root object. The path and facing queries read the same
 * recipes.
 */
#include "content/cars/CarModels.h"

#include <charconv>

#include <fmt/format.h>

#include "content/cars/fitted/Fitted.h"
#include "platform/base/Json.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

using namespace Cars;

std::vector<std::string> otherFileNames;

const Recipes& RecipesOf(int bodyId) {
    // Entries must stay in place once stored: callers hold references to them, and the models from
    // `MakeModel` keep iterators into them.
    static std::map<int, Recipes> known;
    if (!known.contains(bodyId)) {
        Recipes recipes;
        for (const auto list : {ListBodyModels, ListCockpit, ListHoods, ListEngines, ListHeaders, ListWings,
                                ListTailParts, ListAccessories, ListLiveryPanels}) {
            list(LoadBody(bodyId), recipes);
        }
        known[bodyId] = std::move(recipes);
    }
    return known[bodyId];
}

/// The model that stands for `name`. A livery's hood is the plain one, since a livery is a layer of paint; and a
/// stored build may name a standard hood that the body never had.
std::string StandIn(std::string name, const Recipes& recipes) {
    if (!name.starts_with("Hood")) return name;
    // "Hood3Real" becomes "Hood3"; if the body has no such recipe, the digit drops to 2, then 1,
    // then 0. "Hood0" is returned even if it is missing too, and the caller's lookup then fails.
    if (name.ends_with("Real")) name.resize(name.size() - 4);
    while (name.size() == 5 && name.back() > '0' && name.back() <= '8' && !recipes.contains(name)) --name.back();
    return name;
}

std::shared_ptr<Model> MakeModel(std::string_view path) {
    int id = 0;
    const std::string_view inVehicles = path.substr(path.find('/') + 1);
    std::from_chars(inVehicles.data(), inVehicles.data() + inVehicles.size(), id);
    // "Vehicles/07/Hood1" gives 7, and the folder check then insists on the two-digit form, so
    // "Vehicles/7/Hood1" is refused. Without leading digits the id stays 0 and fails the range.
    if (id < 1 || id > BodyCount || !path.starts_with(CarFolder(id))) return nullptr;
    const Recipes& recipes = RecipesOf(id);
    const auto found = recipes.find(StandIn(std::string(path.substr(CarFolder(id).size())), recipes));
    if (found == recipes.end()) return nullptr;
    return std::make_shared<Model>(Model{[id, found](Object& root) {
        Fitter fitter(root, LoadBody(id), found->first, found->second.facing);
        found->second.build(fitter);
    }});
}

std::shared_ptr<std::string> MakeFileNames(std::string_view) {
    std::vector<std::string> names = otherFileNames;
    for (int id = 1; id <= BodyCount; ++id) {
        // A fresh map for each body holds just the hoods, wings and accessories; `RecipesOf` would
        // bring in the parts that aren't optional as well.
        Recipes optional;
        for (const auto list : {ListHoods, ListWings, ListAccessories}) list(LoadBody(id), optional);
        for (const auto& [name, recipe] : optional) names.push_back(CarFolder(id) + name);
    }
    return std::make_shared<std::string>(ToText(Json{{"fileNames", names}}));
}

std::shared_ptr<Material> MakeMaterial(std::string_view path) {
    static const std::map<std::string_view, Material> Materials = {
        {"Materials/Body", {.shading = Shading::Paint}},
        {"Materials/BodyDoor", {.shading = Shading::Paint, .unmirrorTopLayer = true}},
        {"Materials/Black", {.surface = Surface{Vec3(0.006f), 0, 0.08f}}},
        {"Materials/Chrome", {.surface = Surface{Vec3(0.62f), 1, 0.07f}}},
        {"Materials/ChromeShine", {.surface = Surface{Vec3(0.97f), 1, 0.03f}}},
        {"Materials/Aluminum", {.color = Color::Grey(0.62f), .surface = Surface{Vec3(1.4f), 0.7f, 0.38f}}},
        {"Materials/ChromeDazeroed", {.surface = Surface{Vec3(0.035f), 0.8f, 0.6f}}},
    };
    const auto found = Materials.find(path);
    // Each call hands out its own copy, so a change to one material leaves the table as it is.
    return found == Materials.end() ? nullptr : std::make_shared<Material>(found->second);
}

}  // namespace

void RegisterCars() {
    Resources::Register<Model>("Vehicles/", MakeModel);
    Resources::Register<Material>("Materials/", MakeMaterial);
    Resources::Register<std::string>("FileNames", MakeFileNames);
}

std::string CarFolder(int bodyId) { return fmt::format("Vehicles/{:02}/", bodyId); }

bool IsFittedTurned(int bodyId, std::string_view model) {
    const Recipes& recipes = RecipesOf(bodyId);
    const auto found = recipes.find(model);
    return found != recipes.end() && found->second.facing == Turned;
}

std::vector<std::string> CarModelPaths(int bodyId) {
    std::vector<std::string> paths;
    for (const auto& [name, recipe] : RecipesOf(bodyId)) paths.push_back(CarFolder(bodyId) + name);
    return paths;
}

void ListInFileNames(const std::vector<std::string>& paths) {
    otherFileNames.insert(otherFileNames.end(), paths.begin(), paths.end());
}

}  // namespace kestrune
