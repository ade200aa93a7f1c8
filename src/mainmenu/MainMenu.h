#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GoldPurchaseDialog.h"
#include "platform/backend/wire/Records.h"
#include "platform/scene/Component.h"

namespace kestrune {

class ScreenKeyboard;
class Skin;
struct ListedRace;
struct RaceRoomParameters;

/// The home screen, the dealership, and the pop-up through which any screen speaks to the player.
class MainMenu : public Component, public GoldPurchaseDialog {
public:
    using EPremiumItem = kestrune::EPremiumItem;
    /// Player names with their values, best first.
    using Standings = std::vector<std::pair<std::string, std::uint32_t>>;

    static constexpr int defaultDepth = 3;

    static inline std::string PopUpText;  ///< shown while it is not empty
    static inline std::shared_ptr<ScreenKeyboard> keyboard;
    static inline float raceForSpotTimer = 0;  ///< seconds of the lock after a refused race for a spot
    static inline int WhichList = 0;           ///< the leaderboard on the home screen

    // The dealership
    static inline std::vector<int> NewCarSales;                                 ///< body ids
    static inline int NewCarArrayPosition = 0;                                  ///< in the list that is open
    static inline int PartIndex = 0, PartIndexOld = 0;                          ///< the option picked on a racer's card
    static inline std::string Condition = "Builder", ConditionOld = "Builder";  ///< or "Restored" or "Turn Key"
    static inline std::map<EPremiumItem, PremiumBits> PremiumItems;             ///< those of the car on show

    // The current-car page
    static inline int Class = 0;  ///< whose rule sheet is shown
    static inline int SalePrice = 0;
    static inline std::string VehicleID = "00";  ///< the build that SalePrice is for

    // Tournaments
    static inline Standings BracketPoints, IndexPoints, x275Points, NXPoints, USPoints, NTPoints, ODRPoints, OPMPoints,
        IPMPoints, RvWPoints;
    static inline Standings QualifyLeftPlacement, QualifyRightPlacement;
    static inline std::optional<Backend::GroupObjects> leftTournamentGroup, rightTournamentGroup;
    static inline bool isLeftTournamentCompetitor = false, isRightTournamentCompetitor = false;
    static inline bool isLoadingCustomWarzone = false;
    static inline bool isDisplayingPopUpDialog = false;  ///< the question before joining a custom tournament

    /// Asks whether to join a listed custom tournament.
    static void PrepareDisplayPopUpDialog(const ListedRace& tournament);
    static void DisplayPopUpDialogBox(Gui& gui, const RaceRoomParameters& roomParams);
    /// Asks a host to confirm an entry fee in gold.
    static void DisplayConfirmGoldEntryPopUp(Gui& gui, const RaceRoomParameters& roomParams);

    /// The ways into the dealership: the home screen's four, and a class rule that asks for a pro mod.
    enum class DealershipEntry { Picture, Button, Bar, Sale, ProMods };
    static void EnterDealership(DealershipEntry entry);

    /// The switch for the light bar of a car that has one.
    static void DisplayCustomLightsButton(Gui& gui);

    /// Gives the starter car if the garage is empty.
    static void GetInitialBuilderCar();
    static std::string GetRandomBuilderVehicle();

    /// Shows the store's page "Gold" or "Cash", and withdraws the message. From the dealership, the player's own car
    /// comes back first.
    static void OpenStore(const std::string& page);
    /// Opens the game's page in the platform's app store.
    static void OpenStorePage();

    /// The tuning view's backdrop, and what would block that view.
    Handle<Object> ChassisSetupShow, ChassisSetupHide;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    static void DrawLoadingOverlay(Gui& gui);
    static void DrawMessageBox(Gui& gui);
    void DrawHome(Gui& gui);
    void DrawRaceSpot(Gui& gui);
    void OnCheckCanRaceForSpot(const Json& answer);

    // These are in dealership/.
    /// Makes the player's own car current again.
    static void LeaveDealership();
    static void DrawDealership(Gui& gui);
    static void HideRealRacers();

    // These are in tournaments/.
    void DrawTournamentPages(Gui& gui);
    static void ReadLeaderBoard();
    static void ReadPoints();

    const Skin* gSkin = nullptr;  ///< loaded on the first GUI event that gets past the gate
    int guiDepth = defaultDepth;
    bool canRaceForSpot = true;
    float brokenOnlineStateTimer = 0;  ///< seconds that the room service has spent disconnecting
    float warzoneNewsTimer = 0;        ///< runs from -10 to 10 s; the news line shows while it is above 0
    std::string warzoneNews;
};

}  // namespace kestrune
