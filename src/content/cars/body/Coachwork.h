#pragma once

#include "content/cars/body/BodySpec.h"

namespace kestrune::Cars {

/// A body that has been shaped, in drawing space. The loose shapes are the driver's halves, for fitting parts to.
struct Coachwork {
    const BodySpec& body;
    Assembly assembly;
    Shape skin;   ///< shell and pods, uncut
    Shape shell;  ///< what is left of them in paint
    Shape roof;
    Shape hood;  ///< the panel that the hood models are made from
};

/// Shapes a body in the detail that is in force.
Coachwork ShapeCoachwork(const BodySpec& body);

}  // namespace kestrune::Cars
