#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/wire/Records.h"

namespace kestrune {

/// The player's settings.
struct SettingsMemory {
    static inline int MusicChoice = 1;  ///< 0 all sound paused, 1-4 a piece, 5 no music
    static inline int CameraView = 1, CameraViewOld = 1;
    static inline bool SteeringAssist = true, SteeringLock = false;
    /// The player's own choices, put back after a race that overrode them.
    static inline bool SteeringAssistBase = true, SteeringLockBase = false;
    static inline bool AutoShift = false;
    static inline int AutoshiftLevel = 0;
    static inline bool autoshiftToggleEnabled = false;
    static inline bool CrossTalk = false;
    static inline bool VirtualTree = false;
    static inline bool VehicleBreakdownTimeTicket = false;
    static inline int Difficulty = 0;                         ///< of computer opponents: 0 easy, 1 medium, 2 hard
    static inline int LicenseClass = 0, LicenseClassOld = 0;  ///< a License
    static inline std::string LicenseClassText;
    static inline int Fuel = 0, FuelOld = 0;
    static inline bool TuneLight = true, TuneStandard = false, TuneKill = false;
    static inline float Tune = 1, TreeHelp = 0;
};

/// The operator's settings, from the backend's title data.
struct TitleMemory {
    static constexpr std::int64_t UnknownServerTime = std::int64_t{1} << 60;

    static inline std::map<std::string, int> serverSideFlags;
    static inline std::map<std::string, float> motorTorqueCorrection{
        {"default", 0.99f}, {"big", 0.85f}, {"net", 1.02f}};
    static inline float ProGreenTime = 1.65f;  ///< seconds from the start of a pro tree
    static inline std::string RoomServiceRegionCode = "OFF";
    static inline bool IPv6OfflineModeToggle = true;                        ///< the room service runs offline
    static inline std::map<std::string, std::vector<int>> hiddenPurchases;  ///< ids not for sale, by category
    static inline std::vector<bool> easterEgg;
    static inline int AdCreditExchangeRate = 1'000'000'000;  ///< ad credits for one gold coin
    static inline int LetteringAssetsBundleVersion = 1, BuilderAssetsBundleVersion = 1;
    static inline std::map<int, std::map<std::string, double>> RealRacerPrices, SpecialtyWheelPrices;
    static inline std::int64_t SalesExpirationTime = 0;  ///< epoch seconds
    static inline double SalesCountdown = 0;             ///< seconds
    static inline bool renewSalesCountdown = false;
    static inline std::int64_t ServerTime = UnknownServerTime;  ///< epoch seconds
    static inline std::string News, NewsTitle;
    static inline std::vector<Backend::NewsItem> newsFromBackend;
    static inline std::string SaleItem;

    static bool CheckServerSideFlag(const std::string& flag, int value);
    static bool IsRampAvailable();
};

}  // namespace kestrune
