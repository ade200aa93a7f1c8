#pragma once

#include "shop/ShopPage.h"
#include "shop/paint/TextEntry.h"

namespace kestrune {

/// The editor of the stickers on the rear and side windows. It edits the plain fields in `Memory`, from which the two
/// rich texts are written. `ColorPicker` draws its chart.
class WindowSticker : public ShopPage {
public:
    static inline bool rearWindowButtonSelected = false;  ///< else the side windows are being edited

    WindowSticker() : ShopPage(BodyLook, Question::Anywhere) {}

    /// Reads the current car's rich texts into the plain fields.
    static void ParseWindowStickers();
    /// Writes them from the plain fields, onto the shown car and into its record.
    static void UpdateStickers();
    /// Colours the sticker that is being edited.
    static void SetColor(Color color);

private:
    void DrawPage(Gui& gui) override;
    void OnSwitchOff() override { entry_.Drop(); }

    TextEntry entry_;
};

}  // namespace kestrune
