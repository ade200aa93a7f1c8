#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/TagColors.h"
#include "platform/backend/wire/Records.h"

namespace kestrune {

enum class DeviceKind;

/// Who is playing, and how the backend stands.
struct AccountMemory {
    struct TagChange {
        std::int64_t nextTimeChange = 0;  ///< epoch time from which the tag may change again
        int changes = 0;
        std::string tag;
    };

    static inline std::string Backend_UID;  ///< empty when logged out
    static inline std::optional<Backend::EntityKey> Title_UID;
    static inline std::string Garage_ID;  ///< the login that owns the loaded garage
    static inline std::string UserName = "Guest";
    static inline std::string sDisplayName = "Guest";
    static inline std::string sEmail, sPassword;  ///< as typed on the login form
    static inline std::string LoginName;          ///< empty unless the account has a user name and a password
    static inline std::string InstallationID;
    static inline int SignedUp = 0;  ///< 1 or 0
    static inline int LoggedIn = 0;  ///< 1 or 0
    static inline bool BackendServiceNotAvail = true;
    static inline bool CompletedLoginSuccessfully = false;
    static inline bool ShowedFailedLoginScreen = false;
    static inline bool SuccessfullyLoadedGarage = false;
    static inline bool LogDetailedException = false;
    static inline std::string LoginException;
    static inline bool isBanned = false;
    static inline bool UserBanned = false;    ///< the ban as the device remembers it
    static inline bool isRestricted = false;  ///< no online races
    static inline int verifiedPlayer = 0;     ///< 0 normal, 1 verified, 2 gold tier
    static inline bool isAdvancedPlayer = false;
    static inline std::string TeamTag;
    static inline TagColors TeamTagColor = TagColors::none;
    static TagChange teamTagChanges;
    static inline bool GodTierActivated = false, GodTierPurchased = false;
    static inline TagColors nameColor = TagColors::none;
    static inline bool enableBlankGarageButton = true;
    static inline int blankGarageButtonPressed = 0;
    static inline bool LoadLocalOnce = false;
    static inline bool givenBuilderCar = false;
    static inline bool bLoadPurchase = false;  ///< bought items are to be loaded after the login
    static inline bool sim_edition = false;
    static inline bool adsInit = false;
    static inline std::optional<bool> adConsent;
    static inline std::optional<bool> IsTournamentAuthorized;  ///< unknown until the backend has answered

    static std::string DeviceID();
    static DeviceKind Platform();
    /// The 32 bytes of the SHA-256 digest of the device id.
    static std::string GetHashedDeviceId();
    static std::string ConvertBytesToBase64(std::string_view bytes);
    static std::string ConvertBytesToString(std::string_view bytes);
};

inline AccountMemory::TagChange AccountMemory::teamTagChanges;

}  // namespace kestrune
