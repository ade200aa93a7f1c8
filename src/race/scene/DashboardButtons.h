#pragma once

namespace kestrune {

class Gui;
class Vehicle;

/// Ends the race, once the car has stopped clear of the start line.
void DisplayBackButton(Gui& gui, const Vehicle& car);
/// Ends the augmented-reality test drive in the menu scene.
void DisplayBackButtonInAR(Gui& gui);
void DisplayCameraChangeButton(Gui& gui, const Vehicle& car);
void DisplayFlipCarButton(Gui& gui, const Vehicle& car);
/// Covers the scene while a joiner waits for the host's car, and offers a way out when that takes long.
void DisplayBackButtonOnLoadingScreenForJoiningRace(Gui& gui);

}  // namespace kestrune
