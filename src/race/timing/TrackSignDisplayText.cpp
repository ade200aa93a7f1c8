/*
 * Fills one lane's scoreboard from the figures in Statistics. The constructor settles once what
 * the boards show, and each later call follows that choice. A call with nothing to write leaves
 * the old text standing, so InitSignDisplay is what clears a board.
 */
#include "race/timing/TrackSignDisplayText.h"

#include "platform/base/Format.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TrackFixtures.h"

namespace kestrune {
namespace {

constexpr std::string_view TimeFormat = "0.000";
constexpr std::string_view SpeedFormat = "0.00";

}  // namespace

TrackSignDisplayText::TrackSignDisplayText(Lane lane, SignTexts texts)
    : SignTexts(std::move(texts)), lane_(lane), solo_(Options::OnlyOneRacer()) {
    shows_ = Options::RunCanBreakout()          ? Shows::TimeAndDialIn
             : Options::RunHidesOpponentsTime() ? Shows::Dashes
                                                : Shows::TimeAndSpeed;
}

void TrackSignDisplayText::InitSignDisplay() const {
    // The dashes stay for the whole run, since no other method writes a time or speed in that
    // mode.
    const char* blank = shows_ == Shows::Dashes ? "----" : "";
    Write(elapsedTime, blank);
    Write(speedInMPH, blank);
    Write(win, "");
}

void TrackSignDisplayText::SetDialIn() const {
    if (shows_ == Shows::TimeAndDialIn) Write(speedInMPH, Format(Statistics::GetDialInOf(lane_), SpeedFormat));
}

void TrackSignDisplayText::UpdateSignDisplay() const {
    // Comes before the finish check, so that a finished run's elapsed time replaces the reaction
    // on the same board.
    if (solo_) ShowSoloStart();
    if (!Statistics::HasFinishedRace(lane_)) return;

    if (shows_ != Shows::Dashes) Write(elapsedTime, Format(Statistics::GetElapsedTimeOf(lane_), TimeFormat));
    if (shows_ == Shows::TimeAndSpeed) Write(speedInMPH, Format(Statistics::GetFinalSpeedOf(lane_), SpeedFormat));
    // A spectator's win lights come from the racers.
    if (!solo_ && !Memory::isSpectating) Write(win, Memory::Winner == lane_ ? "W" : "");
}

void TrackSignDisplayText::ShowSoloStart() const {
    const float reaction = Statistics::GetReactionOf(lane_);
    // With dashes a negative reaction earns no "W"; otherwise any reaction but 0 does.
    if (shows_ == Shows::Dashes) {
        if (reaction > 0) Write(win, "W");
    } else if (reaction != 0) {
        Write(elapsedTime, Statistics::LeftBefore3rdAmberBulb(lane_) ? "LB3A" : Format(reaction, TimeFormat));
        Write(win, "W");
    }
}

}  // namespace kestrune
