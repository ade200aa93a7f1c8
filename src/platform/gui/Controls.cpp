/*
 * Runs the controls of the immediate-mode GUI, which leave no object behind between calls: a press
 * lives on in `GuiState::presses` and finds its control again by rectangle and style. `Interact`
 * works out what the current event means for a control, `Show` queues a widget during the repaint,
 * and `Pressable` joins the two for buttons and toggles. They share `eventUsed`, so the first
 * control called under a press takes it. Rectangles are in the coordinates of the current frame,
 * pointer positions in screen pixels.
 */
#include <algorithm>
#include <cmath>

#include "platform/gui/Gui.h"
#include "platform/gui/GuiState.h"

namespace kestrune {
namespace {

using Kind = GuiEvent::Kind;
using Press = GuiState::Press;

constexpr float MatchTolerance = 1;  ///< pixels
// In screen heights.
constexpr float ScrollSlop = 0.02f;  ///< a row that has scrolled further than this under a press was not tapped
constexpr float WheelStep = 0.1f;
constexpr float BarWidth = 0.028f;
constexpr float ShortestThumb = 0.07f;
constexpr float TextOverflow = 0.25f;  ///< how far beyond its rectangle a text may show

float ScreenHeights(float share) { return At(0, 0, 0, share).height; }

bool Covers(const GuiState::Frame& frame, const Rect& rect, Vec2 screenPoint) {
    // The clip is in screen pixels but the rectangle is in local ones, so only the second test
    // needs the inverse transform.
    return frame.clip.Contains(screenPoint) && rect.Contains(frame.transform.Inverse()(screenPoint));
}

/// Adds a widget to the repaint. Null in any other event, or if nothing of it can be seen.
Widget* Show(GuiState& state, Widget::Kind kind, const Rect& rect, const Style& style, std::string_view text = {}) {
    const GuiState::Frame& frame = state.frame;
    if (state.event.kind != Kind::Repaint || frame.tint.a <= 0) return nullptr;

    // Text may spill over its rectangle, so one that lies just outside the clip is still queued;
    // on a screen 720 high the margin is 180 pixels.
    const float margin = text.empty() ? 0 : ScreenHeights(TextOverflow);
    const Rect bounds = frame.transform.Bounds(rect);
    const Rect seen = Overlap(
        {bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin, bounds.height + 2 * margin}, frame.clip);
    // The negated form also rejects a size that is not a number.
    if (!(seen.width > 0 && seen.height > 0)) return nullptr;

    // The widget points to the style, which therefore has to live until it is drawn; the text is
    // copied.
    return &state.widgets.emplace_back(Widget{.kind = kind,
                                              .style = &style,
                                              .text = std::string(text),
                                              .format = style.Format(),
                                              .shrinkToFit = style.shrinkToFit,
                                              .rect = rect,
                                              .transform = frame.transform,
                                              .clip = frame.clip,
                                              .tint = frame.tint});
}

// `press` and `held` describe a press that goes on, `clicked` the release that ends it, so
// `clicked` is not set together with them.
struct Interaction {
    Press* press = nullptr;  ///< the one that it owns
    bool held = false;       ///< pressed, with the pointer still over it
    bool clicked = false;
    // Filled in by `Pressable`, and null outside the repaint.
    Widget* widget = nullptr;
};

/// Lets a control take part in the current event.
Interaction Interact(GuiState& state, const ControlKey& control) {
    const GuiState::Frame& frame = state.frame;
    const GuiEvent& event = state.event;
    // A control that is switched off claims no press, which leaves it to the controls called
    // later.
    if (!frame.interactable) return {};

    const Vec2 corner = frame.transform({control.rect.x, control.rect.y});
    // Settled during layout, so that the repaint already knows which control came first under the
    // mouse.
    if (event.kind == Kind::Layout && state.mouse && !state.hovered && Covers(frame, control.rect, *state.mouse)) {
        state.hovered = control;
    }
    if (event.kind == Kind::Press && !state.eventUsed && Covers(frame, control.rect, event.position)) {
        // Keeps the corner and the pointer in screen pixels, so that later events can measure
        // scrolling and dragging against them.
        state.presses.push_back({event.pointer, control, corner, event.position, event.position});
        state.eventUsed = true;
    }

    const auto press = std::ranges::find_if(state.presses, [&](const Press& p) { return p.control.Matches(control); });
    if (press == state.presses.end()) return {};
    // In a scroll view the corner moves with the content. On a screen 720 high, a shift of more
    // than 14.4 pixels turns the tap into a scroll.
    const bool scrolledAway = frame.scrolls && glm::distance(corner, press->corner) > ScreenHeights(ScrollSlop);
    const bool over = !scrolledAway && Covers(frame, control.rect, press->position);
    // The release of another finger leaves this press as it is.
    if (event.kind != Kind::Release || event.pointer != press->pointer) return {&*press, over};

    // Two controls with the same rectangle and style match the same press; `eventUsed` lets only
    // the first of them be clicked.
    const bool clicked = over && !state.eventUsed;
    state.eventUsed |= clicked;
    return {.clicked = clicked};
}

Interaction Pressable(GuiState& state, Widget::Kind kind, const Rect& rect, const Style& style, std::string_view text) {
    const ControlKey control{rect, &style};
    Interaction interaction = Interact(state, control);
    if (Widget* widget = interaction.widget = Show(state, kind, rect, style, text)) {
        widget->pressable = state.frame.interactable;
        if (state.hovered && state.hovered->Matches(control)) widget->touch = Widget::Touch::Hovered;
        // Set after the hover, so that held wins when both apply.
        if (interaction.held) widget->touch = Widget::Touch::Held;
    }
    return interaction;
}

/// Runs the bar at the right edge of a view that can scroll by `range`.
void ScrollBar(GuiState& state, const Rect& view, float& scroll, float range, const Style& style) {
    const float width = ScreenHeights(BarWidth);
    const Rect track{view.x + view.width - width, view.y, width, view.height};
    // The thumb fills as much of the track as the view does of the content: a view of 400 with a
    // range of 400 gives 400 * 400 / 800 = 200.
    const float length = std::max(view.height * view.height / (view.height + range), ScreenHeights(ShortestThumb));
    // Divided by below, and a view no taller than its thumb would otherwise make it zero or
    // negative.
    const float travel = std::max(view.height - length, 1.0f);
    // Worked out anew at each call, because `scroll` changes between the two uses. `range` has to
    // be above 0, which `ScrollView` checks.
    const auto thumb = [&] { return Rect{track.x, track.y + scroll / range * travel, width, length}; };

    const bool usedBefore = state.eventUsed;
    // Goes by `press` and not by `held`, so a drag continues when the pointer slips off the narrow
    // track.
    if (Press* press = Interact(state, {track, &style}).press) {
        const Transform2D toLocal = state.frame.transform.Inverse();
        const Vec2 start = toLocal(press->start);
        // `eventUsed` turning true inside `Interact` while there is a press means that it began in
        // this event.
        if (state.eventUsed && !usedBefore) {
            // Off the thumb, the press first centres the thumb on the pointer. With a track from
            // 0, a length and travel of 200 and a range of 400, a press at 250 gives (250 - 100) /
            // 200 * 400 = 300.
            press->grabbedScroll = thumb().Contains(start) ? scroll : (start.y - track.y - length / 2) / travel * range;
        }
        // Measured from the start of the press, not from the last event, so overshooting an end
        // adds up no error.
        scroll =
            std::clamp(press->grabbedScroll + (toLocal(press->position).y - start.y) / travel * range, 0.0f, range);
    }
    if (Widget* widget = Show(state, Widget::Kind::Box, thumb(), style)) widget->raised = true;
}

}  // namespace

bool ControlKey::Matches(const ControlKey& other) const {
    // Absorbs rounding in rectangles that are computed afresh for each event. A control that moves
    // a whole pixel within its frame loses its press.
    const auto near = [](float a, float b) { return std::abs(a - b) < MatchTolerance; };
    return style == other.style && near(rect.x, other.rect.x) && near(rect.y, other.rect.y) &&
           near(rect.width, other.rect.width) && near(rect.height, other.rect.height);
}

void Gui::Label(const Rect& rect, std::string_view style, std::string_view text) {
    Show(state_, Widget::Kind::Label, rect, StyleOf(style), text);
}

void Gui::Box(const Rect& rect, std::string_view style, std::string_view text) {
    Show(state_, Widget::Kind::Box, rect, StyleOf(style), text);
}

bool Gui::Button(const Rect& rect, std::string_view style, std::string_view text) {
    return Pressable(state_, Widget::Kind::Button, rect, StyleOf(style), text).clicked;
}

bool Gui::RepeatButton(const Rect& rect, std::string_view style, std::string_view text) {
    // False on the release itself, for which `Interact` reports no `held`.
    return Pressable(state_, Widget::Kind::RepeatButton, rect, StyleOf(style), text).held;
}

bool Gui::Toggle(const Rect& rect, std::string_view style, bool on, std::string_view text) {
    const Interaction interaction = Pressable(state_, Widget::Kind::Toggle, rect, StyleOf(style), text);
    if (interaction.widget) interaction.widget->on = on;
    // Works as an exclusive or: `true` with a click gives `false`, and without a click `on` comes
    // back as it was.
    return on != interaction.clicked;
}

void Gui::DrawTexture(const Rect& rect, const TextureRef& texture, const Rect& uv) {
    if (Widget* widget = texture ? Show(state_, Widget::Kind::Texture, rect, StyleOf({})) : nullptr) {
        widget->texture = texture;
        widget->uv = uv;
    }
}

void Gui::ProgressBar(const Rect& rect, float share) {
    Box(rect, "ProgressTrack");
    // Clips a fill of full size instead of squeezing it, so its picture is not distorted: a share
    // of 0.25 on 400 pixels shows the first 100.
    const Scope filled = Group({rect.x, rect.y, rect.width * std::clamp(share, 0.0f, 1.0f), rect.height});
    Box({0, 0, rect.width, rect.height}, "ProgressFill");
}

void Gui::BlockInput(const Rect& rect) { Interact(state_, {rect}); }

Gui::Scope Gui::ScrollView(const Rect& view, Vec2& position, const Rect& content, std::string_view barStyle) {
    // Content smaller than the view gives a range of 0, which holds the position at 0.
    const Vec2 range = glm::max(Vec2(content.width - view.width, content.height - view.height), 0.0f);
    if (Is(Kind::Wheel) && !state_.eventUsed && Covers(state_.frame, view, Event().position)) {
        position.y -= Event().wheel * ScreenHeights(WheelStep);
        state_.eventUsed = true;
    }
    // Done in each event, so that content which has shrunk pulls the position back into range.
    position = glm::clamp(position, Vec2(0), range);

    const Style& bar = StyleOf(barStyle);
    // Runs before the group, outside the scrolled coordinates, and so takes a press ahead of the
    // content. Without a picture there is no bar, but the wheel still works.
    if (range.y > 0 && bar.picture) ScrollBar(state_, view, position.y, range.y, bar);

    Scope scope = Group(view);
    // With content from 0 and a position of 100, what lies at 300 shows 200 below the view's top.
    state_.frame.transform = state_.frame.transform * Transform2D{.origin = -position - Vec2(content.x, content.y)};
    state_.frame.scrolls = true;
    // `Group` saved the frame before changing it, so this scope also undoes the two changes above.
    return scope;
}

}  // namespace kestrune
