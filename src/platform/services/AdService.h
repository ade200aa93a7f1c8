#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Rewarded video ads. Callbacks come in a later frame.
///
/// No ad network is attached: a short countdown takes the video's place where the server allows it.
namespace kestrune::AdService {

struct Request {
    std::string userId;  ///< the backend's id of the player to reward
    bool childDirected = false;
    std::map<std::string, std::string> extras;  ///< for the ad network
    std::string adUnitId;                       ///< which of the publisher's ads
    std::vector<std::string> testDevices;       ///< that are shown test ads only
};

/// Any of these may be left out.
struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> rewarded;  ///< the server has credited the player; `closed` follows
    std::function<void()> closed;
};

void Initialise(std::function<void()> onReady);

/// Ends in `loaded` or `failedToLoad`. The events replace those of any earlier ad.
void Load(Request request, Events events);

/// Shows the loaded ad, once.
void Show();

}  // namespace kestrune::AdService
