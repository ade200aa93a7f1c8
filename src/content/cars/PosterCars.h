#pragma once

namespace kestrune {

/// Registers the models "Posters/Mode0" to "Posters/Mode10": the cars on each of the race hub's pictures.
void RegisterPosterCars();

}  // namespace kestrune
