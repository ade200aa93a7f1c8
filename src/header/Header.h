#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace kestrune {

/// The bar over every menu, and the backend traffic that keeps the menus current.
class Header : public Component {
public:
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
    static inline bool resetStatisticsUploadRetryTimer = false;
    /// The list-racing boards, best first.
    static inline std::vector<std::pair<std::string, std::uint32_t>> TheListHighScores, TheListMyScores;
    static inline int ClassIndex = 1;                     ///< the career class chosen
    static inline float onlineVersion = 0;                ///< as the backend announces it
    static inline bool invalidOnlineGameVersion = false;  ///< that is newer than this game

    static int GetScaledFontSize(int baseFontSize);
    /// Computes `Memory::Horsepower` from the current build.
    static void Dyno();
    /// Brings a negative balance on the backend back to zero.
    static void FixNegativeGold(int amount);
    static void FixNegativeCash(int amount);
};

}  // namespace kestrune
