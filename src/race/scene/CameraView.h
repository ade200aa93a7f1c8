#pragma once

/// The values of `Memory::CameraView`. The first four also number the replay cameras, whose fifth is `Trackside`.
namespace kestrune::CameraView {

enum : int { CloseFollow = 1, Aerial, InsideHelmet, Side, TopOfCar, AugmentedReality, WatchOpponent };
inline constexpr int Trackside = 5;

}  // namespace kestrune::CameraView
