#pragma once

#include <functional>
#include <string>

/// The plain sheet that stands in for a shop's purchase dialog and for a video ad. It covers the game while open.
namespace kestrune::StandInSheet {

struct Content {
    std::string title;
    std::string text;
    /// With a countdown the sheet accepts by itself when that runs out; without one it offers "Buy".
    float countdownSeconds = 0;
};

bool IsOpen();

/// `onClosed` is told whether the sheet was accepted or cancelled.
void Open(Content content, std::function<void(bool accepted)> onClosed);

}  // namespace kestrune::StandInSheet
