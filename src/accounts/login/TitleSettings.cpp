/*
 * Spreads the title settings from a login's answer over the shared state in Memory and Header, and
 * passes some on to the rooms, tunes and asset code. LoadAssetBundlesAndTunes drives the rest: it
 * looks texts up by key, and for a required one that is missing it logs an error and hands on an
 * empty string, so the other settings are still read. The readers then fall back to a default,
 * keep the earlier value or report the text as malformed.
 */
#include "accounts/login/TitleSettings.h"

#include "core/Memory.h"
#include "header/Header.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomClient.h"
#include "shop/paint/GetAssetBundles.h"
#include "store/RealRacerUtil.h"

namespace kestrune::Authenticator {
namespace {

constexpr size_t VersionLength = 3, BundleVersionsLength = 10;
constexpr int HighestEasterEgg = 1000;
constexpr int NoExchange = 1'000'000'000;  ///< ad credits for one gold coin

void ReportMalformed(const char* key) { Log::Error("The title setting \"{}\" is malformed and is ignored", key); }

// The text is a version of three characters, which ten more may follow. With "2.5" and ten
// characters, 13 in all, the version becomes 2.5 and the ten go to DownloadAssetBundleVersions. At
// any other length from three up, only the version is taken.
void ReadOnlineVersion(std::string_view value) {
    if (value.size() < VersionLength) return ReportMalformed("OnlineVersion");
    Header::onlineVersion = ParseFloat(value.substr(0, VersionLength)).value_or(0);
    if (value.size() == VersionLength + BundleVersionsLength)
        GetAssetBundles::DownloadAssetBundleVersions = value.substr(VersionLength);
    if (Header::onlineVersion > Memory::gameVersion) Header::invalidOnlineGameVersion = true;
}

void UseNormalConnectionSettings() {
    Memory::IPv6OfflineModeToggle = false;
    Rooms().SetOffline(false);
    // Connecting is skipped while a connection stands, so a repeated login doesn't start a second
    // one.
    if (!Rooms().IsConnected()) Rooms().Connect(Format(Memory::onlineVersion, "0.00"));
}

void UseIPv6Settings() {
    Memory::IPv6OfflineModeToggle = true;
    Rooms().SetOffline(true);
}

/// The platforms that a tournament rule can name besides "ANY"; the desktop has no name of its own.
constexpr std::pair<DeviceKind, std::string_view> PlatformNames[] = {{DeviceKind::Android, "AND"},
                                                                     {DeviceKind::Ios, "IOS"}};

// On the desktop only "ANY" matches, as the table has no row for it.
bool IsThisPlatform(std::string_view platform) {
    if (platform == "ANY") return true;
    return std::ranges::any_of(PlatformNames, [&](const auto& named) {
        return named.first == Memory::Platform() && named.second == platform;
    });
}

// The result has three states. Take a mode other than "OFF" and "EXACT", on Android with online
// version 2.4: a rule for version 2.5 and "AND" gives false, one for 2.4 gives true, and one for
// "IOS" gives no value at all.
std::optional<bool> IsAuthorized(float version, std::string_view mode, std::string_view platform) {
    if (mode == "OFF") return {};
    if (mode == "EXACT") return version == Memory::onlineVersion ? std::optional(true) : std::nullopt;
    if (!IsThisPlatform(platform)) return {};
    return version <= Memory::onlineVersion;
}

}  // namespace

void LoadAssetBundlesAndTunes(const Backend::LoginResult& result) {
    const Backend::TextMap& data = result.info.titleData;
    // An answer without title data leaves the settings of an earlier login in place.
    if (data.empty()) return;
    const auto text = [&](const char* key) -> std::string {
        if (data.contains(key)) return data.at(key);
        Log::Error("The title setting \"{}\" is missing", key);
        return "";
    };

    ReadOnlineVersion(text("OnlineVersion"));
    RealRacerUtil::GetTunes(text(Memory::RealRacerTunesVersion));
    Memory::RoomServiceRegionCode = ToUpper(text("RoomServiceRegionCode"));
    Memory::LetteringAssetsBundleVersion = ParseInt(text("LetteringAssetsVersion")).value_or(1);
    Memory::BuilderAssetsBundleVersion = ParseInt(text("BuilderAssetsVersion")).value_or(1);
    Memory::DownloadHiResTexturesInitialized = false;
    // Without a readable rate a gold coin costs a billion ad credits, which in effect closes the
    // exchange.
    Memory::AdCreditExchangeRate = ParseInt(text("AdExchangeRate")).value_or(NoExchange);
    SetNetworkMode(text("NetworkMode"));
    CheckTournamentAuthorization(text("TournamentVersion"));
    // The list of cars on sale is made from the prices and leaves out the hidden ones, so those come first.
    if (data.contains("HiddenPurchases")) HidePurchases(data.at("HiddenPurchases"));
    Header::ReadPriceLists(data);
    Memory::SalesExpirationTime = ParseInt64(text("SalesExpirationTime")).value_or(0);
    Header::GetServerTimeStamp();
    if (data.contains("EasterEggs")) LoadEasterEggs(data.at("EasterEggs"));
}

void SetNetworkMode(std::string_view networkMode) {
    if (networkMode == "OFF") return UseNormalConnectionSettings();
    Log::Info("NetworkMode turned ON!");
    // A text that is not a number, such as the empty one for a missing setting, changes nothing
    // about the connection.
    if (const auto highestOffline = ParseFloat(networkMode))
        *highestOffline <= Memory::gameVersion ? UseIPv6Settings() : UseNormalConnectionSettings();
}

void CheckTournamentAuthorization(std::string_view jsonVersion) {
    const Json rule = ParseJson(jsonVersion).value_or(Json());
    // Unreadable text has become a null Json by now, so it ends here and the earlier authorization
    // stays.
    if (!rule.is_object()) return ReportMalformed("TournamentVersion");
    Memory::IsTournamentAuthorized =
        IsAuthorized(Read<float>(rule, "version").value_or(0), Read<std::string>(rule, "mode").value_or(""),
                     Read<std::string>(rule, "platform").value_or(""));
}

void HidePurchases(std::string_view json) {
    if (json.empty()) return;
    try {
        // A failed parse and a wrong shape both throw before the assignment, so the earlier list
        // stays whole.
        Memory::hiddenPurchases = ParseJson(json).value().get<decltype(Memory::hiddenPurchases)>();
    } catch (const std::exception&) {
        ReportMalformed("HiddenPurchases");
    }
}

void LoadEasterEggs(std::string_view json) {
    const Json eggs = ParseJson(json).value_or(Json());
    if (!eggs.is_array()) return ReportMalformed("EasterEggs");
    for (const Json& egg : eggs) {
        const int id = Read<int>(egg, "ID").value_or(-1);
        // An egg without an ID reads as -1 and is skipped. The upper limit keeps one huge id from
        // blowing up the list, which this loop never grows past 1001 entries.
        if (id < 0 || id > HighestEasterEgg) continue;
        // ID 4 on a list of two entries grows it to five. Eggs that the setting doesn't name keep
        // their state, and of two entries with one ID the later wins.
        if (std::cmp_less_equal(Memory::easterEgg.size(), id)) Memory::easterEgg.resize(id + 1);
        Memory::easterEgg[id] = Read<bool>(egg, "Active").value_or(false);
    }
}

}  // namespace kestrune::Authenticator
