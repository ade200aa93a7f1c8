#include "shop/chassis/DragDropSystem.h"

#include <algorithm>

#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/device/Screen.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/chassis/ChassisTrans.h"

namespace kestrune {

/// Where the chips and slots go, in whole pixels: figures of a screen of 1920 by 1080, each scaled to this screen by a
/// product and a truncating division. Chips and slots are squares that scale with the width.
struct ChipLayout {
    int dragX, dragY, dragPaddingX, dragPaddingY, dragSize;
    int dropY, gearPitch, rpmPitch, dropSize, draggingSize;
    int captionRise;

    static ChipLayout Of(int width, int height) {
        const auto across = [width](int pixels) { return width * pixels / 1920; };
        const auto down = [height](int pixels) { return height * pixels / 1080; };
        return {
            .dragX = across(73),
            .dragY = down(300),
            .dragPaddingX = across(155),
            .dragPaddingY = down(85),
            .dragSize = across(125),
            .dropY = down(645),
            .gearPitch = across(180),
            .rpmPitch = across(250),
            .dropSize = across(150),
            .draggingSize = across(200),
            // The caption's styles set its text from the top of its box, so a slot that grows with a wide screen
            // does not push the text down onto the chip's pins.
            .captionRise = down(70),
        };
    }
};

namespace {

constexpr int Depth = 1;
constexpr int ChipColumns = 2;

bool IsOnPage() { return Memory::GameScreen == "ChassisTrans"; }

Rect PixelSquare(int x, int y, int side) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(side), static_cast<float>(side)};
}

Rect ChipRect(const ChipLayout& layout, int index) {
    const int column = index % ChipColumns, row = index / ChipColumns;
    return PixelSquare(layout.dragX + Memory::OffsetLeft + column * layout.dragPaddingX,
                       layout.dragY + row * layout.dragPaddingY, layout.dragSize);
}

/// The squares overlap, so a chip is taken by the band that its picture fills.
Rect Grip(const ChipLayout& layout, const Rect& chip) {
    const int inset = (layout.dragSize - layout.dragPaddingY) / 2;
    return {chip.x, chip.y + static_cast<float>(inset), chip.width, static_cast<float>(layout.dragPaddingY)};
}

/// The row is centred on the screen; the left frame's offset moves it right, less so for each further slot.
Rect SlotRect(const ChipLayout& layout, ChipKind kind, int index, int count) {
    const int pitch = kind == ChipKind::Rpm ? layout.rpmPitch : layout.gearPitch;
    const int first = Screen::Width() / 2 - pitch * (count - 1) / 2 - layout.dropSize / 2;
    return PixelSquare(first + index * pitch + Memory::OffsetLeft - index * Memory::OffsetLeft / 5, layout.dropY,
                       layout.dropSize);
}

void DrawCaption(Gui& gui, const ChipSlot& slot, const Rect& rect, int rise) {
    const bool small = slot.kind == ChipKind::Rpm;
    const Rect above = rect.Moved(0, static_cast<float>(-rise)), shadow = At(0.003f, 0.006f, 0, 0);
    gui.Label(above.Moved(shadow.x, shadow.y), small ? "TextShadowSmall" : "TextShadow", slot.caption);
    gui.Label(above, small ? "TextSmall" : "Text", slot.caption);
}

void Set(const ChipSlot& slot, int value) { Shop::Install(slot.field.With(Memory::VehicleID, value)); }

}  // namespace

void DragDropSystem::OnFrame() {
    if (IsOnPage()) return;
    pressed_ = dragged_ = std::nullopt;
    typedSlot_.reset();
    MenuDriver::DisableHelperScript("DragDropSystem");
}

void DragDropSystem::OnGui(Gui& gui) {
    if (!IsOnPage()) return;
    gui.Use("GUI_Chips", Depth);
    gui.SetFontSize({"Chip", "ChipOpen"}, 16);
    gui.SetFontSize({"TextSmall", "TextShadowSmall"}, 18);
    gui.SetFontSize({"ChipDrag", "Text", "TextShadow"}, 20);
    TakeTypedValue(gui);

    const ChipKind kind = ChipKindOf(Memory::PartIndex);
    const ChipLayout layout = ChipLayout::Of(Screen::Width(), Screen::Height());
    DrawChips(gui, layout, kind);
    // The page's question lies behind the editor, where the slots would cover its buttons.
    if (!GoldPurchaseDialog::isDisplayingConfirmGoldPurchaseDialog) {
        const auto slots = SlotsOf(Memory::PartIndex, Memory::VehicleID);
        for (int i = 0; i < std::ssize(slots); ++i)
            DrawSlot(gui, slots[i], SlotRect(layout, kind, i, static_cast<int>(slots.size())), layout.captionRise);
    }

    if (gui.Is(GuiEvent::Kind::Release)) pressed_ = dragged_ = std::nullopt;
    if (!dragged_) return;
    const Vec2 corner = gui.Pointer() - static_cast<float>(layout.draggingSize / 2);
    gui.Label({corner.x, corner.y, static_cast<float>(layout.draggingSize), static_cast<float>(layout.draggingSize)},
              "ChipDrag", ChipText(kind, *dragged_));
}

void DragDropSystem::TakeTypedValue(Gui& gui) {
    int depth = Depth;
    Memory::ProcessKeyboardWorkaroundForAndroid(keyboard_, depth, Depth);
    gui.SetDepth(depth);
    if (!typedSlot_ || !keyboard_ || !keyboard_->Done()) return;
    if (!keyboard_->Cancelled()) Set(*typedSlot_, ParseChip(*typedSlot_, keyboard_->text));
    typedSlot_.reset();
}

void DragDropSystem::DrawChips(Gui& gui, const ChipLayout& layout, ChipKind kind) {
    const bool dragging = gui.Is(GuiEvent::Kind::Drag) && gui.Event().pointer == 0;
    const ChipSet chips = ChipsOf(kind, ChassisTrans::PartIndex);
    for (int i = 0; i < std::ssize(chips); ++i) {
        const Rect rect = ChipRect(layout, i);
        const bool reaching = dragging || (gui.Is(GuiEvent::Kind::Press) && gui.Event().pointer == 0);
        if (reaching && !pressed_ && Grip(layout, rect).Contains(gui.Pointer())) pressed_ = chips[i];
        gui.Label(rect, "Chip", ChipText(kind, chips[i]));
    }
    if (dragging) dragged_ = pressed_;
}

void DragDropSystem::DrawSlot(Gui& gui, const ChipSlot& slot, const Rect& rect, int captionRise) {
    if (dragged_ && slot.takesChips && gui.Is(GuiEvent::Kind::Release) && rect.Contains(gui.Pointer()))
        Set(slot, *dragged_);

    const std::string text = ChipText(slot.kind, slot.shown);
    if (slot.look != ChipSlot::Look::Editable) {
        gui.Label(rect, slot.look == ChipSlot::Look::Filled ? "Chip" : "ChipOpen", text);
    } else if (gui.Button(rect, "Chip", text)) {
        keyboard_ = ScreenKeyboard::Open(text, {.layout = KeyboardOptions::Layout::NumbersAndPunctuation});
        typedSlot_ = slot;
    }
    DrawCaption(gui, slot, rect, captionRise);
}

}  // namespace kestrune
