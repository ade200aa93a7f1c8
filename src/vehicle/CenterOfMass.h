#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace kestrune {

/// The build, with the neutral centre of gravity if it had none.
std::string WithCenterOfGravitySet(std::string_view build);
/// Metres in the car's space.
Vec3 CenterOfGravityOffset(std::string_view build);

/// Moves the car's centre of mass by its build's offset. On the pro tuning page it shows a marker there, which the
/// player drags. In the garage it also keeps the car in the middle.
class CenterOfMass : public Component {
public:
    Vec3 centerOfMassOffset;  ///< m in the car's space

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ShowEditor();
    void FollowPointer();

    Vec3 centerOfMass_;  ///< the body's own
    Handle<Object> marker_;
};

}  // namespace kestrune
