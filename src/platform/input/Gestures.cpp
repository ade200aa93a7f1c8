/*
 * Turns the present frame's touches and wheel into drags and pinches and sends them to the
 * listeners that are ready. The finger count, the way travelled and the dragging flag carry over
 * between frames, so it has to run once in each, after the input has been updated.
 */
#include "platform/input/Gestures.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

constexpr float DragThreshold = 0.15f;  ///< cm; a shorter move is a tap
constexpr float PinchPerNotch = 0.12f;  ///< cm

size_t fingerCount = 0;
Vec2 travelled;
bool dragging = false;

template <class Event>
void Send(void (GestureListener::*handler)(Event), std::type_identity_t<Event> event) {
    // A listener that is not also a Component makes this cast throw.
    World::ForEach<GestureListener>([&](GestureListener& listener) {
        if (dynamic_cast<Component&>(listener).Ready()) (listener.*handler)(event);
    });
}

void Drag(void (GestureListener::*handler)(const DragGesture&), Vec2 position, Vec2 delta) {
    travelled += delta;
    // Of two moves of 0.1 cm in one direction, the first stays silent; the second passes the
    // threshold and is sent as the start, with just its own delta.
    if (delta == Vec2() || (!dragging && Screen::ToCentimetres(glm::length(travelled)) < DragThreshold)) return;
    Send(handler, {position, delta, !std::exchange(dragging, true)});
}

void TwoFingers(const Touch& a, const Touch& b) {
    if (glm::dot(a.delta, b.delta) > 0)
        return Drag(&GestureListener::OnTwoFingerDrag, (a.position + b.position) / 2.f, (a.delta + b.delta) / 2.f);
    const float change =
        glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
    if (change != 0) Send(&GestureListener::OnPinch, change);
}

}  // namespace

void RecogniseGestures() {
    const auto touches = Input::Touches();
    const bool anyBegan = std::ranges::count(touches, Touch::Phase::Began, &Touch::phase) > 0;
    // The exchange stands first so that it runs in each frame; behind anyBegan it could be skipped
    // and leave an old count.
    if (touches.size() != std::exchange(fingerCount, touches.size()) || anyBegan) {
        travelled = {};
        dragging = false;
    }
    if (touches.size() == 1) Drag(&GestureListener::OnDrag, touches[0].position, touches[0].delta);
    if (touches.size() == 2) TwoFingers(touches[0], touches[1]);
    if (Input::Wheel() != 0) Send(&GestureListener::OnPinch, Input::Wheel() * PinchPerNotch / Screen::ToCentimetres(1));
}

}  // namespace kestrune
