/*
 * Edits the stickers of the rear and side windows, each kept both as rich text and as plain fields
 * in `Memory`. Buttons, keyboard and colour chart change the plain fields, and `UpdateStickers`
 * then writes both rich texts from them and has the car updated. Text typed under "Advanced" goes
 * the other way first: it is parsed into the plain fields, then written out again. A change to a
 * plain field shows on the car after `UpdateStickers`, so each edit has to end with it.
 */
#include "shop/paint/WindowSticker.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/paint/PaintSprayBody.h"
#include "shop/paint/StickerFormat.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr size_t LongestText = 256;
constexpr KeyboardOptions TextKeys{.multiLine = true}, NumberKeys{.layout = KeyboardOptions::Layout::NumberPad};

/// Where one window's sticker is kept.
struct Window {
    // These are references into `Memory`. Copying a `Window` copies no sticker, and even a const
    // one can be written through.
    std::string &rich, &text;
    bool &bold, &italic;
    std::optional<int>& size;
    std::string& color;
};

constexpr Window Rear{Memory::RearSticker, Memory::RearStickerText, Memory::BoldRear,
                      Memory::ItalicsRear, Memory::RearStickerSize, Memory::RearStickerColorHex};
constexpr Window Side{Memory::SideWindowSticker, Memory::SideWindowStickerText, Memory::BoldSide,
                      Memory::ItalicsSide,       Memory::SideWindowStickerSize, Memory::SideWindowStickerColorHex};

const Window& SelectedWindow() { return WindowSticker::rearWindowButtonSelected ? Rear : Side; }

// The arrows walk the positions in `Designs`, not the digits, which jump from 5 to 9.
struct Design {
    int digit;  ///< of `Build::WindowStickers`
    const char* name;
};
constexpr Design Designs[] = {{1, "No Design"}, {2, "Design 1"}, {3, "Design 2"},
                              {4, "Design 3"},  {5, "Design 4"}, {9, "Off"}};

/// A button whose caption is green while it is `on`.
bool Switch(Gui& gui, const Rect& rect, std::string_view caption, bool on) {
    return gui.Button(rect, "PartsButton", on ? fmt::format("<color=#29c72a>{}</color>", Tr(caption)) : Tr(caption));
}

Rect MenuRow(float y) { return At(0.818f, y, 0.14f, 0.075f); }

void DrawTopButtons(Gui& gui) {
    bool& rear = WindowSticker::rearWindowButtonSelected;
    if (Switch(gui, Shop::AtLeft(0.23f, 0.125f, 0.14f, 0.075f), "Side Windows", !rear)) rear = false;
    if (Switch(gui, At(0.62f, 0.125f, 0.14f, 0.075f), "Rear Window", rear)) rear = true;
    if (Shop::Action(gui, At(0.425f, 0.125f, 0.14f, 0.075f).Moved(Memory::OffsetLeft / 2.f, 0), "Force Save"))
        GoldMenu::SaveVehicleChanges(static_cast<float>(Time::Real()), 1);
}

/// False at the end of the range. A size from beyond it can only be stepped back towards it.
bool StepSize(std::optional<int>& size, int step) {
    // An unset size passes this test in both directions and starts at 40. A size of 100 can't grow
    // and a size of 1 can't shrink, and neither is changed.
    if (size && (step < 0 ? *size <= StickerFormat::SmallestSize : *size >= StickerFormat::LargestSize)) return false;
    size = size ? *size + step : StickerFormat::PlainSize;
    return true;
}

bool DecreaseStickerSize(std::optional<int>& size) { return StepSize(size, -1); }
bool IncreaseStickerSize(std::optional<int>& size) { return StepSize(size, 1); }

/// True when the format was changed.
bool DrawFormatButtons(Gui& gui, const Window& window) {
    // The size is stepped only on a press, since `&&` skips the call otherwise. The result is
    // false at the end of the range, so a press there causes no update.
    const bool smaller = gui.Button(At(0.78f, 0.15f, 0.038f, 0.075f), "SmallMinus") && DecreaseStickerSize(window.size);
    const bool larger = gui.Button(At(0.958f, 0.15f, 0.038f, 0.075f), "SmallPlus") && IncreaseStickerSize(window.size);
    const bool bold = Switch(gui, MenuRow(0.25f), "Bold", window.bold);
    const bool italic = Switch(gui, MenuRow(0.35f), "Italics", window.italic);
    // A press flips the flag, and no press leaves it alone. Both captions have been drawn by now,
    // so they turn green or plain at the next event.
    window.bold ^= bold;
    window.italic ^= italic;
    return smaller || larger || bold || italic;
}

void DrawEntryButtons(Gui& gui, const Window& window, TextEntry& entry) {
    // Wraps each `store` so that the stickers are rewritten right after the typed text has been
    // stored.
    const auto edit = [&](std::string text, KeyboardOptions keys, TextEntry::Taker store) {
        entry.Open(std::move(text), keys, LongestText, [store](const std::string& typed) {
            store(typed);
            WindowSticker::UpdateStickers();
        });
    };
    const std::string size = window.size ? std::to_string(*window.size) : "";
    if (gui.Button(MenuRow(0.15f), "PartsButton", Tr("Size: ") + (window.size ? size : "??"))) {
        // `window` is captured by value because the callback outlives this call. It holds
        // references, so the text still goes to the window that was selected when the keyboard was
        // opened, even if the other one is selected by then.
        edit(size, NumberKeys, [window](const std::string& typed) {
            // Text that is no number becomes 0, which lies outside 1 to 100 and so gives the plain
            // size, 40. Typing 250 gives 40 as well.
            window.size = StickerFormat::SoundSize(ParseInt(typed).value_or(0));
        });
    }
    if (Shop::Action(gui, MenuRow(0.45f), "Text"))
        edit(window.text, TextKeys, [window](const std::string& typed) { window.text = typed; });
    if (Shop::Action(gui, At(0.82f, 0.55f, 0.14f, 0.075f), "Advanced")) {
        // The typed text doesn't stay as it is. "<size=500>Hi</size>" is parsed to size 500 and
        // text "Hi", and the update that follows writes "<size=40>Hi</size>".
        edit(window.rich, TextKeys, [window](const std::string& typed) {
            window.rich = typed;
            WindowSticker::ParseWindowStickers();
        });
    }
}

void HandleStickerFormattingMenu(Gui& gui, const Window& window, TextEntry& entry) {
    if (DrawFormatButtons(gui, window)) WindowSticker::UpdateStickers();
    DrawEntryButtons(gui, window, entry);
}

void DrawDesignChoice(Gui& gui) {
    constexpr int Count = std::ssize(Designs);
    // A digit that is not in the table gives the end pointer. No name is shown then, and an arrow
    // rebuilds the car without changing its design.
    const Design* design = std::ranges::find(Designs, Build::WindowStickers.Read(Memory::VehicleID), &Design::digit);
    const bool known = design != std::end(Designs);
    if (known) gui.Label(At(0.807f, 0.655f, 0.16f, 0.075f), "MainTitle", Tr(design->name));

    const int step = Shop::SmallArrows(gui, 0.63f);
    if (step == 0) return;
    if (known) {
        // Adding `Count` keeps the sum from going negative, so the choice wraps both ways. From
        // "No Design", a step of -1 gives (0 - 1 + 6) % 6 = 5, which is "Off"; a step of 1 from
        // there gives 12 % 6 = 0.
        const Design& next = Designs[(design - Designs + step + Count) % Count];
        Shop::Install(Build::WindowStickers.With(Memory::VehicleID, next.digit));
    }
    Memory::DestroyTheCar = Memory::DestroyTheSticker = true;
    GoldMenu::UpdateVehicle(Memory::CarIndex);
}

}  // namespace

void WindowSticker::ParseWindowStickers() {
    for (const Window& window : {Rear, Side}) {
        // The names are bound by position, so they must follow the order of the fields in
        // `StickerFormat`.
        const auto [text, bold, italic, size, color] = StickerFormat::Parse(window.rich);
        std::tie(window.text, window.bold, window.italic, window.size, window.color) =
            std::tie(text, bold, italic, size, color);
    }
}

void WindowSticker::UpdateStickers() {
    // Here too the order counts, this time that of `Window`. Swapping `bold` and `italic` in one
    // place would still compile.
    for (const auto& [rich, text, bold, italic, size, color] : {Rear, Side})
        rich = StickerFormat{text, bold, italic, size, color}.FormattedText();
    Memory::DestroyTheSticker = true;
    GoldMenu::UpdateVehicle(Memory::CarIndex);
}

void WindowSticker::SetColor(Color color) {
    // Shares are clamped first, so each gives exactly two hex digits, and the six together are
    // what `Parse` accepts as a colour. A share of 0.5 gives 127, or "7f"; anything above 1 gives
    // "ff".
    const auto byte = [](float share) { return static_cast<int>(Clamp01(share) * 255); };
    SelectedWindow().color = fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    UpdateStickers();
}

void WindowSticker::DrawPage(Gui& gui) {
    DrawFrames(gui);
    entry_.Update(gui);
    Shop::DrawLeftTitle(gui, "Sticker Color", 0);
    Shop::DrawTitle(gui, "Font Options");
    DrawTopButtons(gui);
    // The window is looked up after the top buttons are drawn, so a switch between windows takes
    // effect within the same event.
    HandleStickerFormattingMenu(gui, SelectedWindow(), entry_);
    DrawDesignChoice(gui);
    if (!Shop::RightFrameArrows(gui, Shop::PaintArrowsTop)) return;
    Memory::PartIndex = PaintSprayBody::ColorSide;
    MenuDriver::ActivateSub("PaintSprayBody");
}

}  // namespace kestrune
