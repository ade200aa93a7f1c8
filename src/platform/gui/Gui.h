#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/gui/Skin.h"
#include "platform/scene/Math.h"

namespace kestrune {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;
struct GuiState;

/// A rectangle given in fractions of the screen's width (x, width) and height (y, height), from the top left.
Rect At(float x, float y, float width, float height);

/// The screen's width and height in pixels.
Vec2 ScreenSize();

/// What a handler is being called for. A frame has one layout event, one event per pointer input, then one repaint.
struct GuiEvent {
    enum class Kind { Layout, Press, Drag, Release, Wheel, Repaint };

    Kind kind = Kind::Layout;
    Vec2 position;    ///< pixels from the screen's top left; see also Gui::Pointer
    float wheel = 0;  ///< notches, positive away from the player
    int pointer = 0;  ///< which finger; the mouse's left button is 0
};

/// A font size at the base screen height, for Gui::SetFontSizes.
struct StyleSize {
    std::string_view style;
    int baseSize;
};

/// What fades an overlay and switches its controls off as a whole.
struct CanvasGroup {
    float alpha = 1;
    bool interactable = true;
};

/// The immediate-mode GUI, as a component's OnGui sees it. Rectangles are in pixels from the top left; a negative width
/// or height mirrors the picture. Later controls are drawn over earlier ones, but the first button under a press takes
/// it. Skin, colour and matrix start afresh in each handler.
///
///     void Shop::OnGui(Gui& gui) {
///         gui.Use("GUI_Engine", 3);
///         gui.SetFontSizes({{"Title", 20}, {"PartsButton", 16}});
///         gui.Label(At(0.3f, 0.3f, 0.4f, 0.3f), "PopUp");
///         if (gui.Button(At(0.34f, 0.48f, 0.14f, 0.075f), "PartsButton", "Yes")) Buy();
///         const auto list = gui.ScrollView(At(0.2f, 0.2f, 0.6f, 0.5f), scroll_, At(0, 0, 0.6f, 2));
///     }
class Gui {
public:
    /// Puts the colour, matrix, origin and clipping back as they were when it was made.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(GuiState& state);
        Scope(Scope&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
        ~Scope();

    private:
        GuiState* state_;
    };

    explicit Gui(GuiState& state) : state_(state) { current_ = this; }
    Gui(const Gui&) = delete;
    ~Gui() { current_ = nullptr; }

    /// The GUI of the handler that is running, for code that is called back without one. Throws outside a handler.
    static Gui& Current();

    // Skin and depth

    /// Makes the skin resource of that name current, and sets the depth.
    void Use(std::string_view skin, int depth);
    void UseSkin(std::string_view skin);
    /// A component has one depth, the last that it set. A lower one is drawn in front and gets input first.
    void SetDepth(int depth);
    Skin& CurrentSkin();
    /// A style of the current skin, to read or change: `gui.StyleOf("BodyText").alignment = Anchor::MiddleRight`.
    Style& StyleOf(std::string_view style);
    /// These take base sizes and scale them to the screen.
    void SetFontSize(std::string_view style, int baseSize);
    void SetFontSize(std::initializer_list<std::string_view> styles, int baseSize);
    void SetFontSizes(std::initializer_list<StyleSize> sizes);

    // Controls

    /// Shows the style's picture and the text. It never takes input.
    void Label(const Rect& rect, std::string_view style, std::string_view text = {});
    void Box(const Rect& rect, std::string_view style = BuiltInStyle::Box, std::string_view text = {});
    /// True on the release of a press that began on it. With the empty style it is invisible.
    bool Button(const Rect& rect, std::string_view style, std::string_view text = {});
    /// True on every event while it is held.
    bool RepeatButton(const Rect& rect, std::string_view style = {}, std::string_view text = {});
    /// Returns `on`, flipped when it is pressed.
    bool Toggle(const Rect& rect, std::string_view style, bool on, std::string_view text = {});
    /// Stretches the texture, or the part `uv` of it; beyond 0..1 it repeats. A null texture draws nothing.
    void DrawTexture(const Rect& rect, const TextureRef& texture, const Rect& uv = {0, 0, 1, 1});
    /// The style "ProgressTrack", and `share` (0..1) of "ProgressFill" over it.
    void ProgressBar(const Rect& rect, float share);
    /// Takes the presses that no earlier button took, so that none reaches what lies behind.
    void BlockInput(const Rect& rect);

    // Each of these holds until its result goes out of scope: `const auto turned = gui.Rotated(angle, pivot);`

    /// Clips to the rectangle, and moves the origin to its corner.
    Scope Group(const Rect& rect);
    /// Shows the part of `content` that lies at `position`, which it clamps and moves by the wheel and by its bar.
    /// The bar's style is "ScrollBar" unless another is named; "Blank" hides it.
    Scope ScrollView(const Rect& view, Vec2& position, const Rect& content, std::string_view barStyle = "ScrollBar");
    /// Multiplies the colour of all that is drawn.
    Scope Tinted(const Color& color);
    /// Clockwise, about a point in the current coordinates.
    Scope Rotated(float degrees, Vec2 pivot);
    Scope Scaled(Vec2 scale, Vec2 pivot = {});
    Scope Translated(Vec2 offset);
    Scope Overlay(const CanvasGroup& group);

    // The raw event

    const GuiEvent& Event() const;
    bool Is(GuiEvent::Kind kind) const { return Event().kind == kind; }
    /// Where the pointer is in the current coordinates, that is, inside any group, scroll view and matrix.
    Vec2 Pointer() const;
    /// Whether a control owns the press of the event's pointer.
    bool IsPressTaken() const;

private:
    static inline Gui* current_ = nullptr;
    GuiState& state_;
};

/// Hands out the rectangles of controls that are stacked from the top of an area.
class Column {
public:
    explicit Column(const Rect& area) : corner_(area.x, area.y) {}

    Rect Next(float width, float height) {
        return {corner_.x, std::exchange(corner_.y, corner_.y + height), width, height};
    }

private:
    Vec2 corner_;
};

}  // namespace kestrune
