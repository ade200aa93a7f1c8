#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace kestrune {

class Vehicle;

/// The instruments and buttons over the race, on the player's car. Its static half ends the race and pays for it.
class Dashboard : public Component {
public:
    /// The permit for one cash credit; see `Memory::AddCash`.
    static inline bool bDashAwake = true;
    /// This player's wager was taken in this race.
    static inline bool subtractedGrudgeMoney = false;
    /// How many of the two drivers have paid the wager.
    static inline int grudgeMoneyMultiplier = 0;
    /// Gold or cash won with this round of a custom tournament.
    static inline int customTournamentPrize = 0;

    /// The race of this scene has been left, by whichever way.
    static inline bool raceExited = false;

    // RaceEnd.cpp
    /// Settles and reports the run and leaves the room. It acts once in a race scene.
    static void ExitRace();
    static void SpectatorExitRace();
    /// Undoes what entering a race has changed, without paying anything.
    static void ResetRaceState();
    /// Keeps the round money as the race scene begins, which a career may carry over from its earlier rounds.
    static void NoteCarriedMoney();
    static void SubtractGrudgeMoney();
    static void PlayerPaidWager() { ++grudgeMoneyMultiplier; }

    // TournamentPayouts.cpp. A place is 1 to 4 for the round in which the player went out, and 5 for the champion.
    static void ProcessTournamentPayouts(bool roundCompletedInTime);
    /// Pays a place in the official tournament with this round key ("Bracket Race" ...), unless its series is paid.
    static void RacePayout(std::string_view roundKey, int place);
    static void CustomRacePayout(int place);
    static int CalculateCustomGoldWinnings(int roundFinish);
    static int CalculateCustomCashWinnings(int roundFinish);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    void DisplayRaceStartBanner(Gui& gui) const;
    void DisplayTirePressureGauge(Gui& gui);
    void DisplayCustomLightsButton(Gui& gui);

    Handle<Vehicle> vehicle_;
    std::string* editedBuild_ = nullptr;  ///< the build in `Memory` that holds the tyre pressure
    float tirePressure_ = 8;              ///< psi above the tyre's base pressure
    float tirePressureOld_ = 8;
    float boostNeedle_ = 0;
    float popupTimer_ = 0;  ///< seconds for which the opponent's name has shown
    bool isCustomLightsPressed_ = false;
};

}  // namespace kestrune
