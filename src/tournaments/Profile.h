#pragma once

#include "core/Lane.h"
#include "platform/scene/Component.h"

namespace kestrune {

struct SeriesState;
struct TournamentClass;

/// The tournament pages: the left column of a class's qualifying, of its ladder rounds, and of a custom tournament.
class Profile : public Component {
public:
    static inline bool isTournamentStarting = false;         ///< the host's start of a custom tournament is in flight
    static inline bool isWaitingForTournamentStart = false;  ///< for a custom tournament that the player has entered

    /// Gives the player who joins a round's room the dial-in of the mode, if it has one.
    static void SetDialIn(float& dialIn);

private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    /// Follows the clock of the series whose round the page shows.
    void StepRoundChangeTime(const SeriesState& series);

    void DrawQualifyingPage(Gui& gui, const TournamentClass& entry);
    /// The run begins if the backend admits the player.
    void AskToQualify(const TournamentClass& entry, Lane lane);
    void DrawRoundPage(Gui& gui, const TournamentClass& entry) const;

    // These are in custom/.
    /// Keeps `isTournamentHost` and the round's countdown current while the tournament's entrants are known, and
    /// animates the waiting dots.
    void StepCustomLobby();
    void DrawCustomLobby(Gui& gui);

    bool QualifyingEnabled = true;  ///< no request for a qualifying run is in flight
    bool isTournamentHost = false;
    int roundChangeTime = 0;  ///< seconds left in the round of the page's series; negative past its end
};

}  // namespace kestrune
