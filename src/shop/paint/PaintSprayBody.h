#pragma once

#include "shop/ShopPage.h"

namespace kestrune {

/// The body's colour, which `ColorPicker` draws, and the headlights. Its other side sells window stickers.
class PaintSprayBody : public ShopPage {
public:
    static constexpr int ColorSide = 1, StickerSide = 2;  ///< of `Memory::PartIndex`

    PaintSprayBody() : ShopPage(BodyLook, Question::Anywhere) {}

private:
    void DrawPage(Gui& gui) override;
};

}  // namespace kestrune
