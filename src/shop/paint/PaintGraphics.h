#pragma once

#include "shop/ShopPage.h"
#include "shop/paint/Layers.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/TextEntry.h"

namespace kestrune {

/// Chooses the textures of the two graphic layers, the trim and the plate. `ColorPicker` tints and places the layers.
class PaintGraphics : public ShopPage, public LetteringTextures {
public:
    PaintGraphics() : ShopPage(BodyLook, Question::Anywhere) {}

private:
    void OnOpen() override;
    void OnSwitchOff() override;
    void DrawPage(Gui& gui) override;

    void DrawLayers(Gui& gui);
    void DrawExtraOptions(Gui& gui);

    int letteringTextureCount = 0;
    TextEntry plateEntry_{TextEntry::Taking::WhileFinished};
};

}  // namespace kestrune
