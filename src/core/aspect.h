#pragma once

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace kestrune {

/// Fits its camera to a 16:9 picture, with bars beside it or above and below.
class aspect : public Component {
private:
    void OnStart() override {
        const float wider = static_cast<float>(Screen::Width()) / Screen::Height() / (16.f / 9);
        const Vec2 size = wider >= 1 ? Vec2(1 / wider, 1) : Vec2(1, wider);
        Owner().Get<Camera>()->viewport = {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
    }
};

}  // namespace kestrune
