#pragma once

#include <string>
#include <vector>

namespace kestrune {

/// Registers everything in the bodies' folders "Vehicles/NN/", the car materials and "FileNames".
void RegisterCars();

std::string CarFolder(int bodyId);

/// Whether the game turns this model of a body's folder about as it fits it.
bool IsFittedTurned(int bodyId, std::string_view model);

/// The paths of all the models in a body's folder.
std::vector<std::string> CarModelPaths(int bodyId);

/// Adds optional resources, such as the layer textures, to what "FileNames" lists. Call it while registering.
void ListInFileNames(const std::vector<std::string>& paths);

}  // namespace kestrune
