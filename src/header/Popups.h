#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace kestrune {

class Gui;

/// Timed messages, which the header draws even while its bar is hidden.
namespace Popups {

/// `place` is in pixels; the duration is real time.
void Show(const Rect& place, std::string message, float seconds);

/// At the screen's centre, for five seconds.
void Show(std::string message = "#POPUP_MESSAGE");

void PopupLoop(Gui& gui);

}  // namespace Popups
}  // namespace kestrune
