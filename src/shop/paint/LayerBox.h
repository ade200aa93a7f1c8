#pragma once

#include "platform/gui/Gui.h"
#include "shop/paint/Layers.h"

// The box that shows a layer's texture on the graphics page.
namespace kestrune::Layers {

Rect BoxOf(Layer layer);

/// The picture and its caption. The selected layer is framed, and offers its texture if that is for sale.
void DrawBox(Gui& gui, Layer layer);

}  // namespace kestrune::Layers
