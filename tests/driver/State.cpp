/*
 * Gathers the game's globals into one flat JSON object as they stand at the call. The reaction,
 * time and speed are those of the lane in Memory::Lane.
 */
#include "driver/State.h"

#include "core/Memory.h"
#include "platform/base/Json.h"
#include "platform/scene/Scenes.h"

namespace kestrune {

Json GameState() {
    return {
        {"scene", Scenes::Current()},
        {"screen", Memory::GameScreen},
        {"build", Memory::VehicleID},
        {"horsepower", Memory::Horsepower},
        {"cash", Memory::ModCash},
        {"gold", Memory::GetGold()},
        {"reaction", Memory::Reaction[Memory::Lane]},
        {"et", Memory::ET[Memory::Lane]},
        {"mph", Memory::MPH[Memory::Lane]},
        {"winner", NameOf(Memory::Winner)},
    };
}

}  // namespace kestrune
