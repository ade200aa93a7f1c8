#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/TournamentStatistic.h"
#include "platform/backend/wire/Records.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

class Skin;

/// The bar over every menu, and the backend traffic that keeps the menus current.
class Header : public Component {
public:
    /// Names with their positions from 0, best first.
    using Board = std::vector<std::pair<std::string, std::uint32_t>>;

    static constexpr float CurrencyUpdateFrequency = 30;  ///< seconds
    static constexpr float uiBaseScreenHeight = 500;      ///< at which base font sizes apply
    // Rich-text tags for amounts of gold and cash
    static inline const std::string sColorGold = "<color=#FFC72AFF>";
    static inline const std::string sColorGreen = "<color=#29C72AFF>";

    static inline Handle<Header> instance;
    static inline bool init = false;           ///< the start-up login has run
    static inline std::string buttonToUse;     ///< "-Y" and "-G" in turn: the suffix of the flashing badge styles
    static inline float blankGarageTimer = 0;  ///< seconds for which the garage has failed to load
    static inline bool OnTheClock = false;     ///< the player owes a tournament round
    static inline bool PreparingRound = false;
    static inline float HostRaceCounter = 0;                 ///< seconds until the round ends
    static inline std::string TournamentMessage;             ///< the round clock; empty when no round is owed
    static inline Board TheListHighScores, TheListMyScores;  ///< list racing: the top ten, and those around the player
    static inline int ClassIndex = 1;                        ///< the career class chosen
    static inline float onlineVersion = 0;                   ///< as the backend announces it
    static inline bool invalidOnlineGameVersion = false;     ///< that is newer than this game

    bool displayInfoPopUpDialog = false;  ///< of a custom tournament
    float loadingTimer = 0;               ///< 0 to 3 s, for its waiting dots

    static int GetScaledFontSize(int baseFontSize);
    /// Computes `Memory::Horsepower` from the current build.
    static void Dyno();

    /// The race still counts for the series' current round. Also refreshes `HostRaceCounter`.
    static bool IsTournamentRaceOnTime(bool& isSameRound);
    static void EliminateFromTournament(std::string_view race, std::string_view reason);
    static void WonTournamentRound(std::string_view race, int round, std::string_view reason);
    /// Publishes the player's entry: as the class's race statistic, or for the key "Custom" in the tournament's group.
    static void SavePlayerTournamentRaceStatsWithTournamentKey(const std::string& key, const std::string& reason,
                                                               TournamentStatistic stat);

    /// Logged in, with the backend answering. The reads below do nothing otherwise.
    static bool IsOnline();
    static void ReadTitleData();
    /// Takes what the title data answered. The publisher wrote it, so anything unreadable keeps its old value.
    static void ApplyTitleData(const Backend::TextMap& data);
    static void ReadTitleNews();
    static void ReadLeaderBoard();
    static void ReadLeaderMyBoard();
    static void GetServerTimeStamp();
    /// Takes the four price lists from title data, and rebuilds the list of cars on sale.
    static void ReadPriceLists(const Backend::TextMap& data);

    /// Rereads the three balances, and has the bought items that wait in the inventory granted.
    static void UpdateUserCurrency();
    /// Brings a negative balance on the backend back to zero.
    static void FixNegativeGold(int amount);
    static void FixNegativeCash(int amount);
    static void OnBackendError(const Backend::Error& error);
    /// The player goes on as a guest who is not logged in.
    static void EndExpiredLogin();
    /// Switches to the garage that is kept on the device.
    static void LoadLocalData();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    void StepScrolling();
    /// Counts down the round that the player owes, and eliminates one who has not raced in time.
    static void StepRoundClock();

    // The pages under the bar. Each draws only on its own screens; those that return a bool tell whether they did.
    void DrawPages(Gui& gui);
    void DrawHelp(Gui& gui);
    bool DrawLicensePage(Gui& gui);
    bool DrawCareerPages(Gui& gui);
    void StepHelpAnimations();

    // These are in tournaments/.
    void CalculatePrizePool();
    void DrawTournamentInfoPopUpDialog(Gui& gui);
    bool DrawBracketPage(Gui& gui);
    void DrawHeaderStatus(Gui& gui);

    const Skin* gSkin = nullptr;                   ///< loaded on the first GUI event
    std::vector<int> customTournamentPayouts;      ///< by place
    double CurrencyUpdateTime = 0;                 ///< the real time of the next refresh
    Vec2 scrollPosition;                           ///< of the help and licence pages
    float TouchScroll = 0;                         ///< their glide, in pixels a GUI event
    float TreeTimer = 0, TirePressureCounter = 0;  ///< seconds into the help pages' animations
    std::string HelpOld;                           ///< the sub-screen at the last reset of the scrolling
};

}  // namespace kestrune
