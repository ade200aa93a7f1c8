#pragma once

#include <memory>
#include <optional>

#include "platform/input/ScreenKeyboard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "shop/chassis/ChipSlots.h"

namespace kestrune {

struct ChipLayout;

/// The chip editor over the transmission page. A chip dropped on a slot, or a value typed for it, goes straight into
/// the car.
class DragDropSystem : public Component {
private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    void TakeTypedValue(Gui& gui);
    void DrawChips(Gui& gui, const ChipLayout& layout, ChipKind kind);
    void DrawSlot(Gui& gui, const ChipSlot& slot, const Rect& rect, int captionRise);

    std::optional<int> pressed_, dragged_;  ///< the value of that chip
    std::shared_ptr<ScreenKeyboard> keyboard_;
    std::optional<ChipSlot> typedSlot_;
};

}  // namespace kestrune
