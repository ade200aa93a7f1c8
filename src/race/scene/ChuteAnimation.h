#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// Opens, billows and drops a parachute model.
class ChuteAnimation : public Component {
public:
    /// Set by the car.
    bool Deploy = false;

private:
    void OnFrame() override;

    bool chuteOut_ = false;
    bool chuteFall_ = false;
};

/// Draws a parachute's cords, from its "CordAnchor" through "Cord0" to "Cord1", "Cord2" and "Cord3".
class ChuteSingle : public Component {
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace kestrune
