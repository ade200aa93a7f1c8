#pragma once

#include "platform/gui/Gui.h"

namespace kestrune {

/// The strips that slide and stretch the selected layer on the graphics page, and the button that swaps the layers.
class LayerEditor {
public:
    /// Tints the selected layer.
    static void SetColor(Color color);

    /// In the colour picker's skin. It draws nothing for a layer that cannot be moved.
    void Draw(Gui& gui);

private:
    void DrawAxisToggle(Gui& gui);
    void TakeStripDrags(Gui& gui) const;

    int axis_ = 1;  ///< the strips edit x (0) or y (1)
};

}  // namespace kestrune
