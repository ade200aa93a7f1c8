#pragma once

#include <optional>

#include "carbuild/CarEdit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// The list of the player's cars, where one is chosen or renamed.
class GarageMyCars : public Component {
public:
    static inline Vec2 scrollPosition;
    static inline float TouchScroll = 0;  ///< the glide that a drag leaves, in pixels a step

private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    void DrawRow(Gui& gui, int slot, const VData& car);
    void FinishRenaming();

    std::optional<CarReference> renaming_;  ///< the car that the keyboard was opened for
};

}  // namespace kestrune
