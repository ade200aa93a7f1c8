#include "driver/State.h"

#include "platform/base/Json.h"
#include "platform/scene/Scenes.h"

namespace kestrune {

Json GameState() {
    return {
        {"scene", Scenes::Current()},
    };
}

}  // namespace kestrune
