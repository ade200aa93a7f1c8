#pragma once

#include <map>

#include "content/mesh/Sculpture.h"

namespace kestrune::Cars {

/// What the game does with a mesh of a car. Each finish of a model is a renderer of its own.
enum class Finish {
    Paint,
    PassengerDoor,
    Hood,
    Scoop,
    Wing,
    Helmet,
    Primer,
    Trim,
    Glass,
    Solid,
    HeadLamp,
    BrakeLamp,
    ReverseLamp,
    Stripes,
    VinylTop,
    Stickers,
    FrontStickers,
};

/// A finish, and how it answers light where the finish leaves that open.
struct Coat {
    Coat(Finish finish, Surface surface = Surfaces::Plain) : finish(finish), surface(surface) {}
    Coat(Surface surface) : Coat(Finish::Solid, surface) {}

    Finish finish;
    Surface surface;
};

/// The shapes of a car or of one of its parts, sorted by finish.
struct Assembly {
    std::map<Finish, Sculpture> sculptures;

    void Add(Shape shape, const Coat& coat) { sculptures[coat.finish].Add(std::move(shape), coat.surface); }

    void Add(const Assembly& other) {
        for (const auto& [finish, sculpture] : other.sculptures) sculptures[finish].Add(sculpture);
    }

    /// Adds the mirror image of everything.
    Assembly& Mirror() {
        for (auto& [finish, sculpture] : sculptures) sculpture = sculpture.Each(&Shape::BothSides);
        return *this;
    }

    /// The shapes that keep light from others.
    std::vector<const Shape*> Opaque() const {
        std::vector<const Shape*> shapes;
        for (const auto& [finish, sculpture] : sculptures) {
            if (finish != Finish::Glass) std::ranges::copy(sculpture.Shapes(), std::back_inserter(shapes));
        }
        return shapes;
    }
};

}  // namespace kestrune::Cars
