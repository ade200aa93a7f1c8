#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "shop/paint/LayerEditor.h"

namespace kestrune {

/// Draws over three pages. Its chart colours the body, a graphic layer or a window sticker; beside it are the
/// standard paints or the layer editor.
class ColorPicker : public Component {
    void OnGui(Gui& gui) override;
    std::optional<Color> DrawChart(Gui& gui);

    bool secondChart_ = false;
    Vec2 pointer_{0.46f, 0.26f};  ///< the last pick, in shares of the chart from its top left
    LayerEditor layerEditor_;
};

}  // namespace kestrune
