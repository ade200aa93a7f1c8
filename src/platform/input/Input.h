#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/scene/Math.h"

namespace kestrune {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, LeftShift, Enter, Escape, Backspace,
    Count
};
// clang-format on

/// "a" to "z", "up", "space", "left shift" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// A finger on the screen, or the mouse while its left button is held.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;  ///< the same from beginning to end; the lowest number that was free
    Vec2 position;   ///< pixels from the bottom left
    Vec2 delta;      ///< since the last frame, y up
    Phase phase = Phase::Began;

    bool Lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }

    /// Pixels from the top left, as GUI rectangles have it.
    Vec2 GuiPosition() const;
};

/// One step of a finger or the mouse, for the GUI.
struct PointerEvent {
    enum class Kind { Press, Drag, Release, Cancel, Wheel };

    Kind kind = Kind::Press;
    Vec2 position;    ///< pixels from the top left
    int finger = 0;   ///< as in `Touch`
    float wheel = 0;  ///< notches, positive away from the player
};

/// What the player is doing in this frame. While the on-screen keyboard is open it takes all keys.
namespace Input {

/// In the order in which they began. One that has ended stays listed for that frame.
std::span<const Touch> Touches();
std::span<const PointerEvent> PointerEvents();

/// Where the mouse hovers, from the top left, once it has moved.
std::optional<Vec2> Mouse();

/// Notches turned in this frame, positive away from the player.
float Wheel();

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);

/// The axis "Horizontal": glides between -1 (left arrow) and 1 (right arrow).
float Horizontal();

/// The accelerometer, in g; x is positive with the right edge down.
Vec3 Tilt();

}  // namespace Input

/// How the window or a script reports input. It takes effect with the next frame. A press and its release are never
/// shown in one frame, so that code that polls sees both.
namespace InputFeed {

/// `source` tells the fingers apart; positions are pixels from the top left.
void Pointer(PointerEvent::Kind kind, Vec2 position, long source = 0);
void Hover(Vec2 position);
void Wheel(float notches);
void KeyChange(Key key, bool down);
void Text(std::string_view typed);
void Tilt(Vec3 acceleration);

/// For the frame loop's input phase.
void BeginFrame();

}  // namespace InputFeed
}  // namespace kestrune
