/*
 * Plays the part of a rewarded video with a countdown sheet and turns its outcome into ad events.
 * Load fills the single current ad, Show uses it up, and a countdown watched to its end is
 * reported to the backend, which decides about the reward.
 */
#include "platform/services/AdService.h"

#include <utility>

#include "platform/backend/Connection.h"
#include "platform/services/StandInSheet.h"

namespace kestrune::AdService {
namespace {

constexpr float VideoSeconds = 5;

struct Ad {
    std::string userId;
    Events events;
    bool ready = false;
};

Ad current;

template <class Event, class... Arguments>
void Raise(const Event& event, const Arguments&... arguments) {
    // Calling an empty std::function would throw, so events that were left out are skipped.
    if (event) event(arguments...);
}

void ReportWatched(const Ad& ad) {
    const auto onCredited = [events = ad.events](const Json&) {
        Raise(events.rewarded);
        Raise(events.closed);
    };
    const auto onError = [events = ad.events](const Backend::Error&) { Raise(events.closed); };
    // `rewarded` is raised only once the server has answered. A refusal, or a message that could
    // not be sent, still ends in `closed`.
    if (!Backend::Send("SandboxAdWatched", {{"userId", ad.userId}}, onCredited, onError, Backend::Repeat::ActsAgain))
        Raise(ad.events.closed);
}

}  // namespace

void Initialise(std::function<void()> onReady) { Backend::Defer(std::move(onReady)); }

void Load(Request request, Events events) {
    Backend::Defer([=] {
        current = {request.userId, events, Backend::HasSandboxStore()};
        current.ready ? Raise(events.loaded) : Raise(events.failedToLoad, "This server shows no ads.");
    });
}

void Show() {
    Backend::Defer([] {
        // The copy keeps this ad's events for the sheet's callback, even if another Load replaces
        // `current` while the sheet is open.
        const Ad ad = current;
        if (!std::exchange(current.ready, false) || StandInSheet::IsOpen())
            return Raise(ad.events.failedToShow, "No ad is ready.");
        Raise(ad.events.opening);
        StandInSheet::Open({"Ad Break", "This countdown stands in for a video.", VideoSeconds},
                           [ad](bool watched) { watched ? ReportWatched(ad) : Raise(ad.events.closed); });
    });
}

}  // namespace kestrune::AdService
