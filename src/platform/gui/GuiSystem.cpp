/*
 * Runs the GUI handlers of the components and the entry bar through the events of a frame, and
 * gathers the widgets that the repaint leaves. They all work on one shared state: Send and Repaint
 * set the event, and Run resets what belongs to a single handler before it calls it. The depth a
 * handler ends with orders the handlers for the next event. The repaint comes last in the frame,
 * so it shows what the input before it has changed.
 */
#include "platform/gui/GuiSystem.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "platform/gui/EntryBar.h"
#include "platform/gui/GuiState.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace kestrune::GuiSystem {
namespace {

using Kind = GuiEvent::Kind;

/// A component, or null for the entry bar.
using Handler = Component*;

constexpr int EntryBarDepth = std::numeric_limits<int>::min();

GuiState state;
std::unordered_map<Handler, int> lastDepths;

/// In the order in which they get the event: from the front for input, and from the back to draw.
std::vector<Handler> HandlersFor(Kind kind) {
    std::vector<Handler> handlers = World::Users(Hook::Gui);
    // A greater depth is further back. A handler with no known depth counts as 0, and equal ones
    // keep the order in which the world lists them. The entry bar is added after sorting, so it is
    // last to draw and, once reversed, first to get input.
    std::ranges::stable_sort(handlers, std::greater(), [](Handler handler) { return lastDepths[handler]; });
    handlers.push_back(nullptr);
    if (kind != Kind::Repaint) std::ranges::reverse(handlers);
    return handlers;
}

void Run(Handler handler) {
    state.skin = nullptr;
    // A handler starts at depth 0 on each call, so it has to set another depth every time.
    state.depth = handler ? 0 : EntryBarDepth;
    state.frame = {.clip = At(0, 0, 1, 1)};
    Gui gui(state);
    handler ? handler->Call(Hook::Gui, &gui) : DrawEntryBar(gui);
    lastDepths[handler] = state.depth;
}

/// A handler's depth is only certain once it has run, so its widgets may have to move.
void SortByDepth(std::vector<Widget>& widgets, const std::vector<int>& depths) {
    if (std::ranges::is_sorted(depths, std::greater())) return;
    std::vector<std::size_t> order(widgets.size());
    // Indices are sorted in place of widgets because the depths are in a list of their own. The
    // sort is stable, so widgets of one handler keep their order.
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return depths[i]; });

    std::vector<Widget> sorted;
    for (const std::size_t i : order) sorted.push_back(std::move(widgets[i]));
    widgets = std::move(sorted);
}

void Send(const GuiEvent& event) {
    state.event = event;
    state.eventUsed = false;
    // The order is fixed before the first handler runs, so a depth that changes on the way counts
    // from the next event on.
    for (const Handler handler : HandlersFor(event.kind)) Run(handler);
}

void Repaint() {
    state.event = {Kind::Repaint, state.event.position};
    state.widgets.clear();
    const std::vector<Handler> handlers = HandlersFor(Kind::Repaint);
    // The order has been taken by now, and each handler that runs enters its depth again, so
    // handlers that are gone drop out.
    lastDepths.clear();

    std::vector<int> depths;
    for (const Handler handler : handlers) {
        Run(handler);
        // `depths` has one entry for each widget of the earlier handlers, so its size is where
        // this handler's widgets begin. If the first handler drew 3, the second one's start at
        // index 3.
        const auto own = std::span(state.widgets).subspan(depths.size());
        if (std::ranges::any_of(own, &Widget::raised)) {
            std::ranges::stable_partition(own, [](const Widget& widget) { return !widget.raised; });
        }
        depths.resize(state.widgets.size(), state.depth);
    }
    SortByDepth(state.widgets, depths);
}

void ForgetPress(int pointer) {
    std::erase_if(state.presses, [&](const GuiState::Press& press) { return press.pointer == pointer; });
}

void SendInput(const PointerEvent& input) {
    const auto send = [&](Kind kind) { Send({kind, input.position, input.wheel, input.finger}); };
    for (GuiState::Press& press : state.presses) {
        if (press.pointer == input.finger) press.position = input.position;
    }
    switch (input.kind) {
        // The order of forgetting and sending matters. A new press first drops a stale one of the
        // same pointer. A release is sent while the press is still known, so a control can tell
        // that it was the one pressed. A cancel forgets first, so its release finds no press to
        // complete.
        case PointerEvent::Kind::Press: ForgetPress(input.finger); return send(Kind::Press);
        case PointerEvent::Kind::Drag: return send(Kind::Drag);
        case PointerEvent::Kind::Release: send(Kind::Release); return ForgetPress(input.finger);
        case PointerEvent::Kind::Cancel: ForgetPress(input.finger); return send(Kind::Release);
        case PointerEvent::Kind::Wheel: return send(Kind::Wheel);
    }
}

}  // namespace

void RunFrame() {
    state.mouse = Input::Mouse();
    state.hovered.reset();
    Send({Kind::Layout, state.event.position});
    for (const PointerEvent& input : Input::PointerEvents()) SendInput(input);
    Repaint();
}

const std::vector<Widget>& Widgets() { return state.widgets; }

bool IsOnButton(Vec2 point) {
    // The rectangle is clipped, so the part of a button that is scrolled out of view does not
    // count.
    return std::ranges::any_of(
        Widgets(), [point](const Widget& widget) { return widget.pressable && widget.ScreenRect().Contains(point); });
}

}  // namespace kestrune::GuiSystem
