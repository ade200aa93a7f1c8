#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "online/rooms/RaceRoomParameters.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// The screen on which custom tournaments are hosted and joined.
class RaceCustomWarzone : public Component {
public:
    static constexpr DialDigits DefaultIndex{0, 8, 5, 0};

    /// The tournament that the player hosts or has joined.
    static inline RaceRoomParameters hostRaceParameters{.RoomName = ""};
    static inline std::string currentCustomTournamentName;
    static inline int currentCustomTournamentID = 0;

    /// The listed tournament that the player is about to join, and its room's name.
    static inline RaceRoomParameters clientRaceParameters{.RoomName = ""};
    static inline std::string customTournamentName;

    // The host's form
    static inline std::string hostingCustomTournamentName;
    static inline std::array<int, 4> entryFee{};  ///< its digits, before the multiplier
    static inline DialDigits indexDial = DefaultIndex;
    static inline bool isDisplayingConfirmGoldEntryPopUp = false;
    static inline bool confirmedGoldEntry = false;  ///< for one request only

    /// The player sits in a custom tournament's waiting room or in one of its round rooms.
    static bool IsWaitingForTournamentStart() {
        const auto options = CurrentLobbyOptions();
        return options && options->RoomType() == RoomType::CustomWarzone;
    }

    static void InitRaceParameters();
    /// Forgets the tournament that the player has left.
    static void ResetCustomRace();
    static void RestrictIndexDial();

    // What the operator allows
    static bool CanRunCustomTournaments();
    static bool CanRunGoldTournaments();
    static bool HasAdminPrivilegeForCustomTournaments();
    static bool CanRunThisTournament();

    /// Asks the backend for the tournament, and then opens its waiting room. A gold fee has to be confirmed first.
    static void CreateTournament(const RaceRoomParameters& roomParams);
    /// `startTime` is on the clock of `Memory::ServerTime`.
    static bool IsCustomTournamentOver(std::int64_t startTime, int round);

private:
    void OnStart() override { InitRaceParameters(); }
    void OnGui(Gui& gui) override;

    void StepScrolling();
    void DrawHostPanel(Gui& gui);

    int feeMultiplier = 1;
    Vec2 scrollPositionLeft;
    float TouchScrollLeft = 0;  ///< the host panel's glide, in pixels a GUI event
};

}  // namespace kestrune
