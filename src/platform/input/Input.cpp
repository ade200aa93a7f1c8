/*
 * Holds what the player does in the present frame and fills it from a queue of reports. The
 * functions of InputFeed append reports; its BeginFrame ages the last frame's state and then
 * applies them in order until one answers false. That one and those behind it wait for the next
 * frame, so the order is kept. Hovering and tilting skip the queue and take effect at once. The
 * functions of Input only read the result.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

using Kind = PointerEvent::Kind;
using Phase = Touch::Phase;

constexpr float AxisSpeed = 3;  ///< full deflections a second
constexpr std::string_view NamesAfterLetters[] = {"up",         "down",  "left",   "right",    "space",
                                                  "left shift", "enter", "escape", "backspace"};

/// Reports not yet applied. One answers false when it has to wait for the next frame.
std::deque<std::function<bool()>> reports;

std::vector<Touch> touches;
// An entry goes when its touch lifts, while the touch stays listed for the rest of the frame. A
// source found here therefore has a touch.
std::map<long, int> fingerOfSource;
std::vector<PointerEvent> pointerEvents;
std::bitset<static_cast<size_t>(Key::Count)> held, pressed, released;
std::optional<Vec2> mouse;
float wheel = 0, horizontal = 0;
Vec3 tilt;
bool keyboardTouched = false;  ///< in this frame; its page must see that before the next tap

Vec2 Flipped(Vec2 position) { return {position.x, static_cast<float>(Screen::Height()) - position.y}; }

Touch* TouchOf(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

/// A tap that ends in this frame may open the keyboard, so what follows it waits for the next.
bool IsTapEnding() { return std::ranges::any_of(touches, &Touch::Lifted); }

bool BeginTouch(long source, Vec2 position) {
    // A second press of a source that is already down is dropped.
    if (fingerOfSource.contains(source)) return true;
    if (IsTapEnding() || keyboardTouched) return false;
    // If finger 0 has lifted and 1 is still down, the next one becomes 0 again.
    int finger = 0;
    while (TouchOf(finger)) ++finger;
    fingerOfSource[source] = finger;
    touches.push_back({.finger = finger, .position = Flipped(position)});
    pointerEvents.push_back({Kind::Press, position, finger});
    return true;
}

bool ContinueTouch(long source, Kind kind, Vec2 position) {
    if (!fingerOfSource.contains(source)) return true;
    Touch& touch = *TouchOf(fingerOfSource.at(source));
    // A touch is shown as begun for a whole frame before it may move or lift.
    if (touch.phase == Phase::Began) return false;

    // Reports within a frame add up: moves of 3 and 4 pixels give a delta of 7. This needs the old
    // position, so that is replaced afterwards.
    touch.delta += Flipped(position) - touch.position;
    touch.position = Flipped(position);
    touch.phase = kind == Kind::Drag ? Phase::Moved : kind == Kind::Release ? Phase::Ended : Phase::Cancelled;
    if (touch.Lifted()) fingerOfSource.erase(source);

    // A fast mouse reports many times a frame, and each event costs a pass over the whole GUI.
    if (kind == Kind::Drag)
        std::erase_if(pointerEvents, [&](const PointerEvent& e) { return e.kind == kind && e.finger == touch.finger; });
    pointerEvents.push_back({kind, position, touch.finger});
    return true;
}

bool ChangeKey(Key key, bool down) {
    if (IsTapEnding()) return false;
    const auto index = static_cast<size_t>(key);
    // Only presses go to the open keyboard. A release passes on, so that a key held since before
    // it opened does not stay held.
    if (down && ScreenKeyboard::Current()) {
        ScreenKeyboard::Current()->Press(key);
        keyboardTouched = true;
        return true;
    }
    if (held[index] == down) return true;
    // A key changes once a frame: down and up reported together show as pressed now and as
    // released in the next frame.
    if (pressed[index] || released[index]) return false;
    held[index] = down;
    (down ? pressed : released)[index] = true;
    return true;
}

void AgeLastFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : touches) touch = {touch.finger, touch.position, {}, Phase::Stationary};
    pointerEvents.clear();
    pressed.reset();
    released.reset();
    wheel = 0;
    keyboardTouched = false;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    const auto found = std::ranges::find(NamesAfterLetters, lower);
    if (found == std::end(NamesAfterLetters)) return {};
    // Relies on the names standing in the order of the keys from Up on: "left" is at index 2, and
    // Up + 2 is Left.
    return static_cast<Key>(static_cast<int>(Key::Up) + (found - NamesAfterLetters));
}

Vec2 Touch::GuiPosition() const { return Flipped(position); }

std::span<const Touch> Input::Touches() { return touches; }
std::span<const PointerEvent> Input::PointerEvents() { return pointerEvents; }
std::optional<Vec2> Input::Mouse() { return mouse; }
float Input::Wheel() { return wheel; }
bool Input::Held(Key key) { return held[static_cast<size_t>(key)]; }
bool Input::Pressed(Key key) { return pressed[static_cast<size_t>(key)]; }
bool Input::Released(Key key) { return released[static_cast<size_t>(key)]; }
float Input::Horizontal() { return horizontal; }
Vec3 Input::Tilt() { return tilt; }

void InputFeed::Pointer(Kind kind, Vec2 position, long source) {
    reports.push_back(
        [=] { return kind == Kind::Press ? BeginTouch(source, position) : ContinueTouch(source, kind, position); });
}

void InputFeed::Hover(Vec2 position) { mouse = position; }
void InputFeed::Tilt(Vec3 acceleration) { tilt = acceleration; }

void InputFeed::Wheel(float notches) {
    reports.push_back([=] {
        wheel += notches;
        return true;
    });
}

void InputFeed::KeyChange(Key key, bool down) {
    reports.push_back([=] { return ChangeKey(key, down); });
}

void InputFeed::Text(std::string_view typed) {
    // The text is copied, because what the view points to may be gone when the report runs.
    reports.push_back([text = std::string(typed)] {
        if (IsTapEnding()) return false;
        if (const auto keyboard = ScreenKeyboard::Current()) keyboard->Type(text);
        return true;
    });
}

void InputFeed::BeginFrame() {
    AgeLastFrame();
    while (!reports.empty() && reports.front()()) reports.pop_front();
    if (wheel != 0) pointerEvents.push_back({.kind = Kind::Wheel, .position = mouse.value_or(Vec2()), .wheel = wheel});

    // Both arrows together cancel out to 0.
    const auto aim = static_cast<float>(Input::Held(Key::Right) - Input::Held(Key::Left));
    // On a reversal the axis restarts from 0: at 0.6 with the left arrow newly held, a frame of
    // 0.1 seconds brings it to -0.3.
    horizontal = MoveTowards(aim * horizontal < 0 ? 0 : horizontal, aim, AxisSpeed * Time::UnscaledDelta());
}

}  // namespace kestrune
