/*
 * Feeds setting strings to the parsers and checks the globals they leave in Memory, Header and
 * GetAssetBundles. The first three tests call one parser each on literal text; the later ones use
 * the game fixture and, but for the network mode, pass a whole login result to
 * LoadAssetBundlesAndTunes. Those globals outlive a call, so the order of rows in a table matters:
 * a row of unreadable text expects what the row before it left behind.
 */
#include "accounts/login/TitleSettings.h"

#include "header/Header.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomClient.h"
#include "shop/paint/GetAssetBundles.h"
#include "support/GameTest.h"

namespace kestrune::Authenticator {

TEST(TitleSettings, DecideWhoMayEnterTournaments) {
    // An empty optional is a third answer, distinct from false: an EXACT rule for 310391 decides
    // nothing, while a MIN rule for the same number refuses. The unreadable row expects false only
    // because the row above it left false, so it has to stay last.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {R"({"version":310390,"mode":"EXACT"})", true},
        {R"({"version":310391,"mode":"EXACT"})", {}},
        {R"({"version":310391,"mode":"MIN","platform":"ANY"})", false},
        {"not JSON, so the last verdict stands", false},
    };
    for (const auto& [rule, verdict] : cases) {
        CheckTournamentAuthorization(rule);
        EXPECT_EQ(Memory::IsTournamentAuthorized, verdict) << rule;
    }
}

// A rule for one platform leaves the verdict unknown on every other, the desktop included.
TEST(TitleSettings, APlatformRuleAuthorizesOnlyItsOwnPlatform) {
    const char* rules[] = {R"({"version":1,"mode":"MIN","platform":"ANY"})",
                           R"({"version":1,"mode":"MIN","platform":"AND"})",
                           R"({"version":1,"mode":"MIN","platform":"IOS"})", R"({"version":1,"mode":"MIN"})"};
    // The verdicts stand in the order of the rules: ANY, AND, IOS, then no platform at all, which
    // decides nothing on any of the three kinds.
    const std::pair<DeviceKind, std::array<std::optional<bool>, 4>> cases[] = {
        {DeviceKind::Android, {true, true, {}, {}}},
        {DeviceKind::Ios, {true, {}, true, {}}},
        {DeviceKind::Desktop, {true, {}, {}, {}}},
    };
    for (const auto& [kind, verdicts] : cases) {
        Device::SetKind(kind);
        for (size_t i = 0; i < std::size(rules); ++i) {
            // Without the reset, a verdict from the previous rule could pass for this one's.
            Memory::IsTournamentAuthorized.reset();
            CheckTournamentAuthorization(rules[i]);
            EXPECT_EQ(Memory::IsTournamentAuthorized, verdicts[i]) << rules[i] << " on kind " << int(kind);
        }
    }
}

TEST(TitleSettings, SkipEasterEggsOutOfRange) {
    // IDs serve as indices, and the list grows only as far as the highest one accepted: ID 2 gives
    // three flags, with 0 and 1 false. Taking 2000000000 would ask for two billion flags.
    LoadEasterEggs(R"([{"ID":-1,"Active":true},{"ID":2000000000,"Active":true},{"ID":2,"Active":true}])");
    EXPECT_EQ(Memory::easterEgg, (std::vector{false, false, true}));
}

using TitleSettingsAtLogin = GameTest;

TEST_F(TitleSettingsAtLogin, NetworkModeNamesTheNewestVersionThatRunsItsRoomsOffline) {
    // The numbers compare as decimals, not part by part: 3 and 3.1039 switch offline mode on,
    // while 3.104, the larger decimal, leaves it off.
    const std::pair<const char*, bool> cases[] = {
        {"OFF", false}, {"3.1039", true}, {"3.104", false}, {"no number, so the last mode stands", false}, {"3", true},
    };
    for (const auto& [mode, offline] : cases) {
        SetNetworkMode(mode);
        EXPECT_EQ(Memory::IPv6OfflineModeToggle, offline) << mode;
    }
}

TEST_F(TitleSettingsAtLogin, AMissingOrMalformedSettingSpoilsOnlyItself) {
    Backend::LoginResult login;
    // Only EasterEggs is sound here. The region code, among others, is left out altogether.
    login.info.titleData = {{"OnlineVersion", "3.20102030405"},
                            {"AdExchangeRate", "many"},
                            {"TournamentVersion", "{"},
                            {"EasterEggs", R"([{"ID":1,"Active":true}])"}};
    LoadAssetBundlesAndTunes(login);
    // The version text is cut after its first decimal: 3.2 is the online version, and the
    // remaining digits, 0102030405, are the bundle versions.
    EXPECT_FLOAT_EQ(Header::onlineVersion, 3.2f);
    EXPECT_TRUE(Header::invalidOnlineGameVersion);
    EXPECT_EQ(GetAssetBundles::DownloadAssetBundleVersions, "0102030405");
    EXPECT_EQ(Memory::AdCreditExchangeRate, 1'000'000'000);
    EXPECT_EQ(Memory::easterEgg, (std::vector{false, true}));
}

// The code is taken as it comes, even empty. A lost room service that cannot reconnect with an empty code comes
// back all the same with the title settings' next poll, so nothing needs the last code kept.
TEST_F(TitleSettingsAtLogin, TheRegionCodeIsTakenAsItComesAndAnEmptyOneLosesNoRooms) {
    PlayAsGuest();
    for (const auto& [given, taken] : {std::pair{"eu", "EU"}, {"", ""}}) {
        Backend::LoginResult login;
        login.info.titleData = {{"RoomServiceRegionCode", given}};
        LoadAssetBundlesAndTunes(login);
        EXPECT_EQ(Memory::RoomServiceRegionCode, taken);
    }

    // Being connected is not enough, since the room service can also report itself as offline.
    const auto online = [] { return Rooms().IsConnected() && !Rooms().IsOffline(); };
    game.WaitFor("the room service", online);
    // The loop's last row left the region code empty, so this connection is lost in just the state
    // under test.
    Rooms().Disconnect();
    game.WaitFor("the room service again", online, 12);
    Memory::RoomServiceRegionCode = "OFF";
}

}  // namespace kestrune::Authenticator
