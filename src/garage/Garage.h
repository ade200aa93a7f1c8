#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// Shows the current car in the menu scene, and keeps that model in step with the screen.
class Garage : public Component {
public:
    static constexpr const char* CarName = "Car";

    static inline bool DestroyTheCar = false;      ///< asks for the shown car to be made anew
    static inline bool DestroyTheSticker = false;  ///< asks for its sticker texts to be rewritten
    /// The current car is not one of the dealership's, even if it has the body and the condition asked for.
    static inline bool PresetIsStale = true;

    Handle<Object> Spawn;  ///< where the car is dropped in
    Handle<Object> Car;

private:
    void OnFrame() override;

    void RemoveCar();
    void InstantiateCar();
    void ShowCurrentCar();
    void LoadDealershipPreset();
    void WriteStickers();
};

}  // namespace kestrune
