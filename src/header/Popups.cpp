/*
 * Keeps timed messages in one list, to which both `Show` functions append. `PopupLoop` has to run
 * for each frame: it first removes the expired messages and then draws the rest, oldest first.
 */
#include "header/Popups.h"

#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Time.h"

namespace kestrune::Popups {
namespace {

struct Popup {
    double TTL;  ///< the real time at which it goes
    std::string MSG;
    Rect place;
};

std::vector<Popup> popups;

}  // namespace

void Show(const Rect& place, std::string message, float seconds) {
    // The end is fixed on entry: a message shown at real time 100 for 5 seconds stays until the
    // clock has passed 105.
    popups.push_back({Time::Real() + seconds, std::move(message), place});
}

void Show(std::string message) {
    const Vec2 centre = At(0, 0, 1, 1).Center();
    Show({centre.x, centre.y, 140, 28}, std::move(message), 5);
}

void PopupLoop(Gui& gui) {
    std::erase_if(popups, [](const Popup& popup) { return Time::Real() > popup.TTL; });
    for (const Popup& popup : popups) {
        gui.Label(popup.place, fmt::format("BodyButton{}", Memory::ScreenWidth));
        gui.Label(popup.place.Moved(16, 3), fmt::format("BodyText{}", Memory::ScreenWidth), popup.MSG);
    }
}

}  // namespace kestrune::Popups
