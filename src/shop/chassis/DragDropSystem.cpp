#include "shop/chassis/DragDropSystem.h"

#include <algorithm>

#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/chassis/ChassisTrans.h"

namespace kestrune {
namespace {

constexpr int Depth = 1;

// The layout is in pixels of a screen of 1920 by 1080. Chips and slots are squares that scale with its width.
constexpr int ChipColumns = 2;
constexpr float DragX = 73, DragY = 300, DragPaddingX = 155, DragPaddingY = 85, DragSize = 125;
constexpr float DropY = 645, DropPaddingX = 180, RpmPitch = 250, DropSize = 150, CaptionRise = 70;
constexpr float DraggingSize = 200;

float Across(float pixels) { return pixels * ScreenSize().x / 1920; }
float Down(float pixels) { return pixels * ScreenSize().y / 1080; }

bool IsOnPage() { return Memory::GameScreen == "ChassisTrans"; }

Rect ChipRect(int index) {
    const auto column = static_cast<float>(index % ChipColumns), row = static_cast<float>(index / ChipColumns);
    return {Across(DragX + column * DragPaddingX) + static_cast<float>(Memory::OffsetLeft),
            Down(DragY + row * DragPaddingY), Across(DragSize), Across(DragSize)};
}

/// The squares overlap, so a chip is taken by the band that its picture fills.
Rect Grip(const Rect& chip) {
    return {chip.x, chip.y + (chip.height - Down(DragPaddingY)) / 2, chip.width, Down(DragPaddingY)};
}

Rect SlotRect(ChipKind kind, size_t index, size_t count) {
    const float pitch = Across(kind == ChipKind::Rpm ? RpmPitch : DropPaddingX), side = Across(DropSize);
    const auto place = static_cast<float>(index), inset = static_cast<float>(Memory::OffsetLeft);
    const float first = (ScreenSize().x - pitch * static_cast<float>(count - 1) - side) / 2 + inset;
    return {first + place * (pitch - inset / 5), Down(DropY), side, side};
}

void DrawCaption(Gui& gui, const ChipSlot& slot, const Rect& rect) {
    const bool small = slot.kind == ChipKind::Rpm;
    // The slot grows with the width and the caption's text with the height: on a wide screen the caption rises with
    // the slot, so that it stays clear of the chip's pins.
    const float rise = std::max(Across(CaptionRise), Down(CaptionRise));
    const Rect above = rect.Moved(0, -rise), shadow = At(0.003f, 0.006f, 0, 0);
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
    DrawChips(gui, kind);
    // The page's question lies behind the editor, where the slots would cover its buttons.
    if (!GoldPurchaseDialog::isDisplayingConfirmGoldPurchaseDialog) {
        const auto slots = SlotsOf(Memory::PartIndex, Memory::VehicleID);
        for (size_t i = 0; i < slots.size(); ++i) DrawSlot(gui, slots[i], SlotRect(kind, i, slots.size()));
    }

    if (gui.Is(GuiEvent::Kind::Release)) pressed_ = dragged_ = std::nullopt;
    if (!dragged_) return;
    const float side = Across(DraggingSize);
    const Vec2 corner = gui.Pointer() - side / 2;
    gui.Label({corner.x, corner.y, side, side}, "ChipDrag", ChipText(kind, *dragged_));
}

void DragDropSystem::TakeTypedValue(Gui& gui) {
    int depth = Depth;
    Memory::ProcessKeyboardWorkaroundForAndroid(keyboard_, depth, Depth);
    gui.SetDepth(depth);
    if (!typedSlot_ || !keyboard_ || !keyboard_->Done()) return;
    if (!keyboard_->Cancelled()) Set(*typedSlot_, ParseChip(*typedSlot_, keyboard_->text));
    typedSlot_.reset();
}

void DragDropSystem::DrawChips(Gui& gui, ChipKind kind) {
    const bool dragging = gui.Is(GuiEvent::Kind::Drag) && gui.Event().pointer == 0;
    const ChipSet chips = ChipsOf(kind, ChassisTrans::PartIndex);
    for (int i = 0; i < std::ssize(chips); ++i) {
        const Rect rect = ChipRect(i);
        const bool reaching = dragging || (gui.Is(GuiEvent::Kind::Press) && gui.Event().pointer == 0);
        if (reaching && !pressed_ && Grip(rect).Contains(gui.Pointer())) pressed_ = chips[i];
        gui.Label(rect, "Chip", ChipText(kind, chips[i]));
    }
    if (dragging) dragged_ = pressed_;
}

void DragDropSystem::DrawSlot(Gui& gui, const ChipSlot& slot, const Rect& rect) {
    if (dragged_ && slot.takesChips && gui.Is(GuiEvent::Kind::Release) && rect.Contains(gui.Pointer()))
        Set(slot, *dragged_);

    const std::string text = ChipText(slot.kind, slot.shown);
    if (slot.look != ChipSlot::Look::Editable) {
        gui.Label(rect, slot.look == ChipSlot::Look::Filled ? "Chip" : "ChipOpen", text);
    } else if (gui.Button(rect, "Chip", text)) {
        keyboard_ = ScreenKeyboard::Open(text, {.layout = KeyboardOptions::Layout::NumbersAndPunctuation});
        typedSlot_ = slot;
    }
    DrawCaption(gui, slot, rect);
}

}  // namespace kestrune
