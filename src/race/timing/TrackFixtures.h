#pragma once

#include <array>

#include "core/Lane.h"
#include "platform/render/Light.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Object.h"
#include "race/timing/TrackSignDisplayText.h"

namespace kestrune {

/// A bulb that is modelled twice. The street has none.
struct Bulb {
    Handle<Object> lit;
    Handle<Object> unlit;

    void Show(bool on) const {
        if (lit) lit->SetActive(on);
        if (unlit) unlit->SetActive(!on);
    }
};

inline void SetLit(const Handle<Flare>& lamp, bool lit) {
    if (lamp) lamp->brightness = lit ? 1 : 0;
}

inline void Write(const Handle<Text3D>& board, std::string text) {
    if (board) board->text = std::move(text);
}

/// The lamps and boards of one lane.
struct LaneFixtures {
    std::array<Handle<Flare>, 3> ambers;  ///< from the top
    Handle<Flare> green;
    Handle<Flare> red;
    std::array<Handle<Flare>, 12> winFlares;
    Bulb preStage;
    Bulb stage;
    SignTexts sign;
    Handle<Text3D> dialIn;
    Handle<Text3D> slipLeft;
    Handle<Text3D> slipCenter;
    Handle<Text3D> slipRight;
};

/// What the timing system works in a race scene. Whatever a scene lacks stays empty.
struct TrackFixtures {
    PerLane<LaneFixtures> lanes;
    Bulb autoStart;
    Handle<Object> flashlight;
};

}  // namespace kestrune
