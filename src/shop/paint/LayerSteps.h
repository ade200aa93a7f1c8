#pragma once

#include "shop/paint/Layers.h"

// Where a layer's arrows lead. From 100 up they follow `LetteringTextures`' sorted list.
namespace kestrune::Layers {

struct Step {
    int id;
    bool bothLayers = false;  ///< the other layer takes the id too
    bool rebuild = false;     ///< a livery comes or goes, and parts of the model with it

    bool operator==(const Step&) const = default;
};

/// `direction` is -1 or 1; `highest` is the highest id that has a picture.
Step StepOnePanel(int id, int direction, int highest);

/// The same for all panels at once, which passes through the livery of a racer's `body`.
Step StepAllPanels(Layer layer, int id, int direction, int highest, int body, bool liveryFits = true);

}  // namespace kestrune::Layers
