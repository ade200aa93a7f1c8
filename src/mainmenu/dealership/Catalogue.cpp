/*
 * Keeps a fixed table of category tiles with their model lists, and beside it a set of hidden
 * models. The table itself is not changed: `ModelsOf` filters a copy on each call, so `Hide` and
 * `ShowAll` take effect the next time a list is asked for. The sale's list comes from `MainMenu`
 * and passes by the filter.
 */
#include "mainmenu/dealership/Catalogue.h"

#include <set>

#include "core/ScreenNames.h"
#include "mainmenu/MainMenu.h"

namespace kestrune::Catalogue {
namespace {

/// One model, or all from `first` to `last`.
struct Run {
    // Not explicit, so that a plain number in a list stands for a run of one model.
    Run(int only) : first(only), last(only) {}
    Run(int first, int last) : first(first), last(last) {}
    int first, last;
};

// Keeps the order as written, without sorting or dropping repeats: {99, 3, {41, 43}} gives 99, 3,
// 41, 42, 43. The first model is where a list opens by default.
std::vector<int> Models(std::initializer_list<Run> runs) {
    std::vector<int> models;
    for (const Run& run : runs)
        for (int model = run.first; model <= run.last; ++model) models.push_back(model);
    return models;
}

// clang-format off
const Category All[] = {
    {DealershipPage::Modern, "MODERN", "NewModern", 0, {0.02f, 0.093f, 0.17f, 0.3f}, {0.03f, 0.103f, 0.15f, 0.21f},
     Models({99, 3, 7, 8, 11, 16, 29, {41, 43}, 73, 74, 76, 91, 94, 95})},
    {DealershipPage::Trucks, "TRUCKS", "NewTrucks", 0, {0.02f, 0.425f, 0.17f, 0.3f}, {0.03f, 0.435f, 0.15f, 0.21f},
     Models({97, 4, 15, 24, 29, 34, 66, 67, 86, 87, 90})},
    {DealershipPage::RealRacers, "REAL RACERS", "NewRealRacers", 1,
     {0.21f, 0.093f, 0.17f, 0.3f}, {0.215f, 0.103f, 0.16f, 0.22f},
     Models({96, 65, 66, {68, 77}, {79, 82}, 84, 85, 88, 90, 93, 94})},
    {DealershipPage::HotRods, "HOT RODS", "NewHotRods", 1, {0.21f, 0.425f, 0.17f, 0.3f}, {0.225f, 0.435f, 0.14f, 0.2f},
     Models({89, 1, 4, 12, 14, 15, 20})},
    {DealershipPage::All, "ALL CARS", "NewAll", 2, {0.4f, 0.138f, 0.2f, 0.27f}, {0.42f, 0.15f, 0.16f, 0.19f},
     Models({100, 99, 98, {1, 64}, 67, 65, 66, {68, 97}})},
    {DealershipPage::MuscleCars, "MUSCLE CARS", "NewMuscleCars", 2,
     {0.4f, 0.445f, 0.2f, 0.28f}, {0.41f, 0.455f, 0.18f, 0.19f},
     Models({100, 99, 2, {5, 7}, {9, 11}, 13, 17, 19, {21, 28}, 30, 40, {43, 51}, {60, 63}, {66, 72}, 75, 77,
             {89, 91}})},
    {DealershipPage::Classics, "CLASSICS", "NewClassics", 3, {0.62f, 0.093f, 0.17f, 0.3f}, {0.63f, 0.105f, 0.15f, 0.2f},
     Models({92, 1, 9, 14, 15, 17, 18, 20, 40, 50, 63, 88, 89, 93})},
    {DealershipPage::ProModified, "PRO MODS", "NewProModified", 3,
     {0.62f, 0.425f, 0.17f, 0.3f}, {0.625f, 0.435f, 0.16f, 0.21f},
     Models({64, {31, 39}, 65})},
    {DealershipPage::FuelAltereds, "FUEL ALTERED", "NewAltereds", 4,
     {0.81f, 0.093f, 0.17f, 0.3f}, {0.8125f, 0.103f, 0.165f, 0.23f},
     Models({59, {53, 58}})},
    {DealershipPage::Imports, "IMPORTS", "NewImports", 4, {0.81f, 0.425f, 0.17f, 0.3f}, {0.82f, 0.44f, 0.15f, 0.2f},
     Models({95, 3, 10, 16, {44, 46}, 68})},
};
// clang-format on

std::set<int> hidden;

}  // namespace

std::span<const Category> Categories() { return All; }

std::vector<int> ModelsOf(std::string_view screen) {
    if (screen == DealershipPage::Sales) return MainMenu::NewCarSales;
    // The name is a `string_view`, so this compares the text and not the pointers.
    const auto category = std::ranges::find(All, screen, &Category::screen);
    if (category == std::end(All)) return {};
    std::vector<int> models = category->models;
    std::erase_if(models, [](int model) { return hidden.contains(model); });
    return models;
}

// Adds to what is hidden already. Hiding a model twice changes nothing, so this may run at each
// entry.
void Hide(std::span<const int> models) { hidden.insert(models.begin(), models.end()); }

void ShowAll() { hidden.clear(); }

}  // namespace kestrune::Catalogue
