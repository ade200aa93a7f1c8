/*
 * Manages the state that controls are drawn with: a frame of transform, clip, tint and flags,
 * which nested scopes save on a stack and put back. Methods that change the frame make their
 * `Scope` first, so that it holds the state from before. Skin and depth lie outside the frame, so
 * the end of a scope leaves them alone.
 */
#include "platform/gui/Gui.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/Screen.h"
#include "platform/gui/GuiState.h"

namespace kestrune {
namespace {

Gui::Scope Transformed(GuiState& state, const Transform2D& transform) {
    Gui::Scope scope(state);
    // Multiplied on the right, so the new transform works within the coordinates already in force.
    state.frame.transform = state.frame.transform * transform;
    return scope;
}

}  // namespace

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

Rect At(float x, float y, float width, float height) {
    const Vec2 screen = ScreenSize();
    return {x * screen.x, y * screen.y, width * screen.x, height * screen.y};
}

Gui::Scope::Scope(GuiState& state) : state_(&state) { state.savedFrames.push_back(state.frame); }

Gui::Scope::~Scope() {
    // A scope that was moved from holds null; popping for it as well would unbalance the stack.
    if (!state_) return;
    // Takes the top of the stack, so scopes have to end in the reverse of the order in which they
    // began.
    state_->frame = state_->savedFrames.back();
    state_->savedFrames.pop_back();
}

Gui& Gui::Current() {
    if (!current_) throw std::logic_error("The GUI can only be used during a GUI event");
    return *current_;
}

void Gui::Use(std::string_view skin, int depth) {
    UseSkin(skin);
    SetDepth(depth);
}

void Gui::UseSkin(std::string_view skin) { state_.skin = &Skin::Named(skin); }

void Gui::SetDepth(int depth) { state_.depth = depth; }

Skin& Gui::CurrentSkin() {
    // Falls back on the default skin when the handler has named none.
    if (!state_.skin) UseSkin(DefaultSkin);
    return *state_.skin;
}

Style& Gui::StyleOf(std::string_view style) { return CurrentSkin()[style]; }

void Gui::SetFontSize(std::string_view style, int baseSize) { StyleOf(style).fontSize = ScaledFontSize(baseSize); }

void Gui::SetFontSize(std::initializer_list<std::string_view> styles, int baseSize) {
    for (const std::string_view style : styles) SetFontSize(style, baseSize);
}

void Gui::SetFontSizes(std::initializer_list<StyleSize> sizes) {
    for (const auto& [style, baseSize] : sizes) SetFontSize(style, baseSize);
}

Gui::Scope Gui::Group(const Rect& rect) {
    // Computed before `Translated` changes the transform, since `rect` is in the outer
    // coordinates.
    const Rect bounds = state_.frame.transform.Bounds(rect);
    Scope scope = Translated({rect.x, rect.y});
    // An empty rectangle, such as the fill of a progress bar at 0, hides all its content.
    // Otherwise a nested group can only narrow the clip.
    state_.frame.clip = rect.width > 0 && rect.height > 0 ? Overlap(state_.frame.clip, bounds) : Rect{};
    return scope;
}

Gui::Scope Gui::Tinted(const Color& color) {
    Scope scope(state_);
    state_.frame.tint = state_.frame.tint * color;
    return scope;
}

Gui::Scope Gui::Rotated(float degrees, Vec2 pivot) {
    return Transformed(state_, Transform2D::Rotation(degrees, pivot));
}

Gui::Scope Gui::Scaled(Vec2 scale, Vec2 pivot) {
    return Transformed(state_, Transform2D::About(pivot, {scale.x, 0}, {0, scale.y}));
}

Gui::Scope Gui::Translated(Vec2 offset) { return Transformed(state_, {.origin = offset}); }

Gui::Scope Gui::Overlay(const CanvasGroup& group) {
    Scope scope = Tinted({1, 1, 1, group.alpha});
    // An inner group can switch controls off, but not back on within an outer one that is off.
    state_.frame.interactable &= group.interactable;
    return scope;
}

const GuiEvent& Gui::Event() const { return state_.event; }

Vec2 Gui::Pointer() const { return state_.frame.transform.Inverse()(state_.event.position); }

bool Gui::IsPressTaken() const {
    return std::ranges::count(state_.presses, state_.event.pointer, &GuiState::Press::pointer) > 0;
}

}  // namespace kestrune
