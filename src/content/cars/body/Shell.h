#pragma once

#include "content/cars/body/BodySpec.h"

namespace kestrune::Cars {

/// The driver's half of the skin below the windows, with nothing cut from it yet.
Shape LoftShell(const BodySpec& body);

/// The fender that stands over an axle with a pod.
Shape LoftPod(const BodySpec& body, const Axle& axle);

}  // namespace kestrune::Cars
