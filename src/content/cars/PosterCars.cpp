/*
 * Makes one model per page, each holding the cars that stand together on it. The loader given to
 * Resources turns the number that ends a path into an entry of the table. Cars are put into a
 * scene only when that Model's build function runs.
 */
#include "content/cars/PosterCars.h"

#include "content/cars/ShowCar.h"
#include "platform/base/Format.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

constexpr std::string_view Prefix = "Posters/Mode";

constexpr Color Red = Color::Hex(0x8c0808), Teal = Color::Hex(0x085f66), Yellow = Color::Hex(0xa87800),
                Purple = Color::Hex(0x3a0c70), Blue = Color::Hex(0x0a3498), Orange = Color::Hex(0xa03200),
                White = Color::Grey(0.62f), Black = Color::Grey(0.06f), Green = Color::Hex(0x2c7a0c);

/// From the first car of a pair to the second, which runs in the far lane and trails a little.
const Vec3 RivalOffset{3, 0, -0.9f};

/// By page.
std::vector<std::vector<ShowCar>> Posters() {
    // The place in the list is the page number, so a reordering changes the pictures:
    // "Posters/Mode3" shows bodies 2 and 17.
    return {
        {{22, Red}},
        {{10, Orange}, {4, White}},
        {{12, Blue}},
        {{2, Yellow}, {17, Black}},
        {{8, Green}, {55, Red}},
        {{.bodyId = 27, .paint = Teal, .wheelId = 31, .wheelLift = Vec2(-0.12f), .wheelScale = Vec2(1.2f)}},
        {{33, Orange}, {37, Blue}},
        {{22, White}, {14, Purple}},
        {{6, Purple}},
        {{35, Black}, {1, Yellow}},
        {{31, Yellow}, {64, Red}},
    };
}

}  // namespace

void RegisterPosterCars() {
    Resources::Register<Model>(std::string(Prefix), [](std::string_view path) -> std::shared_ptr<Model> {
        const auto posters = Posters();
        const int page = ParseInt(path.substr(Prefix.size())).value_or(-1);
        if (page < 0 || page >= std::ssize(posters)) return nullptr;
        // The builder holds its own copy of the page's cars, because `posters` is gone once the
        // loader returns.
        return std::make_shared<Model>(Model{[cars = posters[page]](Object& root) {
            for (float place = 0; const ShowCar& car : cars) car.Build(root.AddChild("Car", RivalOffset * place++));
        }});
    });
}

}  // namespace kestrune
