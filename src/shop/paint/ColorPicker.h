#pragma once

#include <array>
#include <optional>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "shop/paint/LayerEditor.h"

namespace kestrune {

/// Draws over three pages. Its chart colours the body, a graphic layer or a window sticker; beside it are the
/// standard paints or the layer editor.
class ColorPicker : public Component {
    void OnGui(Gui& gui) override;
    std::optional<Color> DrawChart(Gui& gui);
    /// The chart shown, copied at the size that it is shown at, so that a touch reads one of its own pixels.
    const TextureRef& Chart();

    bool secondChart_ = false;
    glm::ivec2 pointer_{100, 100};  ///< the last pick, in the chart's pixels from its top left
    glm::ivec2 chartSize_{};        ///< of the copies, which are made again when the screen's size changes
    std::array<TextureRef, 2> charts_;
    LayerEditor layerEditor_;
};

}  // namespace kestrune
