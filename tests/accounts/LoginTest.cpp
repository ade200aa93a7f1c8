/*
 * Drives the game's account and team pages by script against a test server and checks both the
 * screen and the state behind it. Play runs taps and expectations in order, so a script also fixes
 * the path through the pages. Admin changes what the server holds, Refuse makes a named call fail,
 * and Memory shows what the game took over. Many tests log out and in again, since that is when
 * the stored flags, devices and linked identities take effect.
 */
#include <gmock/gmock.h>

#include "accounts/Authenticator.h"
#include "accounts/login/PlayerData.h"
#include "core/MenuDriver.h"
#include "platform/backend/Backend.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/SecretStore.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/services/SignIn.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

using Scripts::Fill;

constexpr char LogOut[] = "tap \"ACCOUNT\"\ntap \"Log Out\"\n";
// The second tap on "Delete Account" is the one that sends the request; after a refusal it can be
// tapped again by itself.
constexpr char DeleteAccount[] = "tap \"ACCOUNT\"\ntap-at 0.25 0.3\ntap \"Delete Account\"\ntap \"Delete Account\"\n";

// Expects the login page to be open already. The first field takes an e-mail address as well as a
// login ID.
std::string SignIn(std::string_view name, std::string_view password) {
    return Fill(1, name) + Fill(2, password) + "tap \"Sign In\"\n";
}

using Login = GameTest;

TEST_F(Login, AGuestWhoRegistersKeepsHisIdAndCarAndGetsTheReward) {
    PlayAsGuest();
    // Copied before the registration, because the test has to compare the account's values with
    // those the guest had.
    const auto id = Memory::Backend_UID, build = Memory::VehicleID;
    // The name is too short, so this also shows that the form stays open and can be sent again
    // after an error.
    Play("tap \"ACCOUNT\"\ntap \"New Account\"\n" + Scripts::SubmitRegistration("ab"));
    game.Expect("Login ID must contain 3-20 characters");
    Play(Scripts::SubmitRegistration("Ace") + R"(expect "Current Name :"
        tap "Done"
        expect "$10 Gold"
        tap "ACCOUNT"
        expect "Change Name"
        expect "3.10390")");
    // The page shows the player's ID, and it has to be the one the guest had.
    game.Expect(id);
    EXPECT_EQ(Memory::VehicleID, build);
    EXPECT_EQ(StoredBalances().cash, 10000);
}

TEST_F(Login, AnAccountMadeAfterAGuestsLogoutIsAnotherAndAsksForTheDevice) {
    PlayAsGuest();
    const auto guest = Memory::Backend_UID;
    Admin().SetPlayerKey(guest, Server::Shelf::User, "AutomaticShifting", "1");
    // Set directly in the game's memory as something the guest leaves behind; the new account must
    // not inherit it.
    Memory::isRestricted = true;
    Play(std::string(LogOut) + "tap \"New Account\"\n" + Scripts::SubmitRegistration("Ace") + R"(tap "Done"
        expect "Attach Device"
        tap "Yes"
        expect "Welcome Back!")");
    EXPECT_NE(Memory::Backend_UID, guest);
    EXPECT_FALSE(Memory::isRestricted);
    // Answering "Yes" moved the device to the new account, so the device login now has an account
    // to find.
    Play(std::string(LogOut) + "tap \"Device ID Log In\"\nexpect \"Welcome Back!\"");
}

TEST_F(Login, ByPasswordAppliesTheAccountsFlagsAndSkipsMalformedOnes) {
    CreateAccount();
    // Not a number, so the flag is skipped and the ID checked below stays at -1, while the flags
    // beside it still apply.
    Admin().SetPlayerKey("Ace", Server::Shelf::ReadOnly, "AdminTournamentID", "seven");
    Admin().SetPlayerKey("Ace", Server::Shelf::ReadOnly, "GodTier", "2");
    Admin().SetPlayerKey("Ace", Server::Shelf::User, "AutomaticShifting", "2");
    // Signing in fails once before it works, so a wrong password must leave the login page usable
    // for the second try.
    Admin().SetPlayerKey("Ace", Server::Shelf::User, "TeamColor", "cyan");
    Admin().SetTitleData("OnlineVersion", "3");
    Play(std::string(LogOut) + "tap \"Log In\"\n" + SignIn("Ace", "wrong one") +
         "expect \"Invalid username or password\"\n" + SignIn("Ace@example.com", Scripts::Password) +
         "expect \"~ Ace ~\"\ntap \"GAME SETTINGS\"\nexpect \"Automatic Shifting\"");
    EXPECT_EQ(Memory::AdminTournamentID, -1);
    EXPECT_TRUE(Memory::GodTierActivated);
    EXPECT_EQ(Memory::TeamTagColor, TagColors::cyan);
}

// Only the server's side may ban a device: among the player's own data the flag is skipped like any unknown key.
TEST(AccountFlags, ADeviceBanInThePlayersOwnDataIsNoBan) {
    Backend::LoginResult result;
    result.info.userData = {{"isDeviceIDBanned", "1"}, {"verifiedPlayer", "1"}};
    Authenticator::ProcessUserDataFromBackend(result);
    EXPECT_FALSE(Memory::UserBanned);
    // The player's other flag still arrives, so the ban was passed over and did not end the walk.
    EXPECT_EQ(Memory::verifiedPlayer, 1);
    // The ban comes before isRestricted, so a walk that went on after it would set the
    // restriction.
    result.info.readOnlyData = {{"isDeviceIDBanned", "true"}, {"isRestricted", "1"}};
    Authenticator::ProcessUserDataFromBackend(result);
    EXPECT_TRUE(Memory::UserBanned);
    EXPECT_FALSE(Memory::isRestricted) << "the walk ends at the ban";
}

TEST_F(Login, ADeviceBanEndsOnTheBanScreen) {
    CreateAccount();
    Admin().SetPlayerKey("Ace", Server::Shelf::ReadOnly, "isDeviceIDBanned", "TRUE");
    // The extra second gives the menus time to open by mistake before the script looks for them.
    Play(std::string(LogOut) + "tap \"Device ID Log In\"\nexpect \"Banned\"\nwait 1\nexpect-not \"My Cars\"");
}

// Without the ban screen the menus would stand empty, and the player would not know why.
TEST_F(Login, ABannedDeviceIsToldSoAlreadyAtStartUp) {
    CreateAccount();
    Admin().SetPlayerKey("Ace", Server::Shelf::ReadOnly, "isDeviceIDBanned", "1");
    // The account was made on this device, so running the start-up login again finds it, now with
    // the ban.
    Authenticator::InitialLogin();
    Play("expect \"Banned\"\nwait 1\nexpect-not \"My Cars\"");
    EXPECT_EQ(MenuDriver::GetActiveSubScreen(), "YouveBeenBanned");
}

TEST_F(Login, ADeviceWithoutAnAccountIsLoggedAsAnError) {
    std::vector<std::string> errors;
    // Set before waiting for the guest page, because the device login fails on the way there. The
    // sink holds a reference to the local vector, so it is taken out again before the test ends.
    Log::SetSink([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    game.Expect("Play As Guest");
    Log::SetSink({});
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("(1001)")));
}

TEST_F(Login, TheGuestChoiceHasNoPictureBesideItsFrame) {
    game.Expect("Play As Guest");
    std::vector<std::string> pictures;
    for (const Widget* widget : game.VisibleWidgets())
        if (widget->kind == Widget::Kind::Box) pictures.push_back(widget->style->name);
    // Compares the whole list, so an additional picture or another order fails as well.
    EXPECT_EQ(pictures, (std::vector<std::string>{"AccountMenuBG", "HorizontalLine"}));
}

TEST_F(Login, AFailedGuestLoginSaysWhy) {
    game.Expect("Play As Guest");
    // With the server out of reach the waiting message has to go away again. The guest login after
    // it shows that the failed try left the page in working order.
    OwnServer().reachable = false;
    Play("tap \"Play As Guest\"\nwait 1\nexpect-not \"Please wait\"");
    OwnServer().reachable = true;
    PlayAsGuest();
}

TEST_F(Login, DeletingTheAccountClearsTheDeviceOnlyOnceTheServerHasAgreed) {
    CreateAccount();
    Refuse("removeAccount");
    // The refusal must leave the player logged in under his name. The next try goes through, and
    // signing in with the old name and password then has to fail, which leaves the login page up.
    Play(std::string(DeleteAccount) + "expect \"Refused by the test.\"");
    EXPECT_EQ(Memory::UserName, "Ace");
    Play("tap \"Delete Account\"\ntap \"Login\"\n" + SignIn("Ace", Scripts::Password) +
         "wait 1\nexpect \"Account Login...\"");
    EXPECT_EQ(Memory::LoggedIn, 0);
}

TEST_F(Login, BackFromThePasswordPagesLeadsWhereThePlayerCameFrom) {
    PlayAsGuest();
    Play(std::string(LogOut) + R"(tap "Log In"
        tap "Forgot Password"
        tap "Back"
        expect "Account Login..."
        tap "Back"
        expect "Logged Out..."
        tap "Log In")");
    // An expired login opens the login page again, over itself.
    Refuse("LoginWithPassword", Backend::ErrorCode::TicketExpired);
    // A single "Back" has to reach the logged-out page, although the login page was opened a
    // second time on top of the first.
    Play(SignIn("Ace", Scripts::Password) + R"(expect "Refused by the test."
        tap "Back"
        expect "Logged Out..."
        tap "Device ID Log In"
        expect "Buy New Car")");
}

// Left as it was, a new account whose random name the server could not set would stay on the finished form.
TEST_F(Login, ARandomNameThatCannotBeSetStillLeadsANewAccountHome) {
    game.Expect("Play As Guest");
    Refuse("SetDisplayName");
    // The registration has to go on to the menus without the name, and the account still counts as
    // signed up.
    Play("tap \"Create Account\"\n" + Scripts::SubmitRegistration("Ace") + "expect \"Welcome Back!\"");
    EXPECT_EQ(Memory::SignedUp, 1);
}

// The form lets a domain go on with letters of any alphabet, and so must the server that makes the account.
TEST_F(Login, AnAddressWhoseDomainHasALetterOfAnotherAlphabetMakesAnAccount) {
    game.Expect("Play As Guest");
    Play("tap \"Create Account\"\n" + Fill(1, "ace@m\u00fcnchen.de") + Fill(2, "Ace") + Fill(3, Scripts::Password) +
         Fill(4, Scripts::Password) + "tap \"Create Account\"\nexpect \"Current Name :\" 600\n");
    EXPECT_EQ(Memory::SignedUp, 1);
}

TEST_F(Login, ANameChangeHasToWaitAfterTheLastOne) {
    CreateAccount();
    // Creating the account has just set a name, so the waiting time is already running.
    Play("tap \"ACCOUNT\"\ntap \"Change Name\"\n" + Fill(1, "Deuce") +
         "tap \"Confirm\"\nexpect \"Next name change in\"");
    EXPECT_EQ(Memory::UserName, "Ace");
}

TEST_F(Login, ANameChangeGoesOnlyByAYesOrANoOfTheServer) {
    CreateAccount();
    // Puts a fixed answer in place of the server's for requests that mention CanChangeName; an
    // empty optional lets the others through. Calling it again replaces the previous answer. The
    // texts must be valid JSON, as the parsed result is used unchecked.
    const auto answer = [this](const char* text) {
        OwnServer().intercept = [text](const Backend::Request& request) -> std::optional<Backend::Answer> {
            if ((request.call + request.body).find("CanChangeName") == std::string::npos) return {};
            return Backend::Answer{.result = *ParseJson(text)};
        };
    };
    Play("tap \"ACCOUNT\"\ntap \"Change Name\"\n" + Fill(1, "Deuce"));
    // These parse as JSON but hold no usable yes or no: a word that is neither, a missing field
    // and a list. The change must then stop without a message and keep the old name.
    for (const char* unreadable : {R"({"canChange":"maybe","time":5})", R"({"time":5})", "[]"}) {
        answer(unreadable);
        Play("tap \"Confirm\"\nwait 1\nexpect-not \"Error Code\"\nexpect-not \"Next name change\"");
        EXPECT_EQ(Memory::UserName, "Ace") << unreadable;
    }
    answer(R"({"canChange":true})");  // no time is a time of 0
    Play("tap \"Confirm\"\nexpect \"Display name updated: Deuce\"");
}

TEST_F(Login, APasswordShowsAStarForEachCharacterButKeepsItsLineBreaks) {
    PlayAsGuest();
    Play(std::string(LogOut) + "tap \"Log In\"\ntap \"AccountTextField\" 2");
    // Typing cannot give a line break, but a pasted text can.
    ScreenKeyboard::Current()->text = "p\u00e4s\ns";
    game.Expect("***\n*");
}

TEST_F(Login, APasswordLeftInThePreferencesIsMovedAndUsed) {
    CreateAccount();
    Play(LogOut);
    // With a new device ID the account can't be found by device, so the start-up login depends on
    // the stored name and password.
    Device::SetId("a-new-device");
    Preferences::SetString("LoginName", "Ace");
    Preferences::SetString("passwordField", Scripts::Password);
    Authenticator::InitialLogin();
    game.Expect("~ Ace ~");
    EXPECT_FALSE(Preferences::HasKey("passwordField"));
}

template <DeviceKind Kind>
struct LoginOn : GameTest {
    // Runs the same kind of game on a chosen platform. The identity is made from the token alone,
    // so the same token leads back to the same user and different tokens to different ones.
    LoginOn()
        : GameTest({.game = {.device = Kind, .seed = 1, .verifyIdentity = [](const std::string& token) {
                                 return "user of " + token;
                             }}}) {}
};

using LoginOnIos = LoginOn<DeviceKind::Ios>;

TEST_F(LoginOnIos, TheOldKeychainIdFindsTheAccountWithoutResettingIt) {
    PlayAsGuest();
    const auto id = Memory::Backend_UID;
    Play("grant CA 777");
    // Stores the ID the device has now, before SetId changes it, so that the keychain and the
    // device disagree at the next login.
    Keychain().Set("DeviceID", Device::Id());
    Play(LogOut);
    Device::SetId("after-a-reinstall");
    // The balance is the starting 10000 and the granted 777. A new or reset account would not have
    // the extra amount.
    Play("tap \"Device ID Log In\"\nexpect \"$10777 Cash\"\nwait 1");
    EXPECT_EQ(Memory::Backend_UID, id);
    // Once the old ID has led to the account, the keychain takes over the present one.
    EXPECT_EQ(Keychain().Get("DeviceID"), "after-a-reinstall");
}

using LoginOnAndroid = LoginOn<DeviceKind::Android>;

TEST_F(LoginOnAndroid, ProvidersLinkAGuestAndLaterLeadBackToHim) {
    PlayAsGuest();
    const auto id = Memory::Backend_UID;
    // The Android ID reaches the server a little after the guest login, so the test waits before
    // reading it.
    game.Wait(1);
    EXPECT_EQ(Admin().PlayerKeys(id, Server::Shelf::Publisher).at("Android_ID"), Device::Id());
    Play("tap \"ACCOUNT\"\ntap \"New Account\"\ntap \"SocialLogin\"\nexpect \"Unknown error with Social login\"");

    // A provider that returns no token has to end in the same error as having none at all. The
    // other provider returns one, and the guest is linked through that.
    SocialSignIn::SetProvider([] { return SignInResult{}; });
    GameServicesSignIn::SetProvider([] { return SignInResult{.token = "code"}; });
    Authenticator::Init();
    Play(
        "tap \"SocialLogin\"\nwait 1\nexpect \"Unknown error with Social login\"\ntap \"GameServicesLogin\"\ntap "
        "\"Done\"");
    // The linked identity leads back to the guest's own account.
    Play(std::string(LogOut) + "tap \"Log In\"\ntap \"GameServicesLogin\"\nexpect \"Welcome Back!\"");
    EXPECT_EQ(Memory::Backend_UID, id);

    // This identity was not linked to the guest, as the earlier tries gave no token, so logging in
    // with it makes another account.
    SocialSignIn::SetProvider([] { return SignInResult{.token = "token"}; });
    Play(std::string(LogOut) + "tap \"Log In\"\ntap \"SocialLogin\"\nexpect \"Current Name :\"");
    EXPECT_NE(Memory::Backend_UID, id);
}

using TeamSettings = GameTest;

TEST_F(TeamSettings, TheFirstTagCostsCashTheNextGoldAndRemovingIsFree) {
    CreateAccount();
    // A fourth letter is cut off, and the first tag uses up the whole starting cash of 10000.
    Play("tap \"TEAM SETTINGS\"\n" + Fill(1, "ABCD") + "tap \"$10000\"\nexpect \"[ABC]\"");
    EXPECT_EQ(StoredBalances().cash, 0);
    // Inside the waiting time the price is 1 gold, which leaves 9 of the 10 the account began
    // with.
    Play(Fill(1, "XY") + "expect \"Price Reset: 7 days\"\ntap \"$1 Gold\"\ntap \"Yes\"\nexpect \"[XY]\"");
    EXPECT_EQ(StoredBalances().gold, 9);
    Play(Fill(1, "") + "tap \"Remove\"\nexpect \"[]\"");
}

// Once the cool-down is over, removing the tag asks for the cash that a change would cost, and takes none of it.
TEST_F(TeamSettings, RemovingTheTagAfterTheCoolDownNeedsTheCashOfAChange) {
    CreateAccount();
    Play("tap \"TEAM SETTINGS\"\n" + Fill(1, "ABC") + "tap \"$10000\"\nexpect \"[ABC]\"");
    // Puts the end of the waiting time one unit before the server's time, so it counts as over
    // without the test having to wait.
    Memory::teamTagChanges.nextTimeChange = Memory::ServerTime - 1;
    // The first tag took the cash, so the removal is turned down and the tag stays.
    Play(Fill(1, "") + "tap \"Remove\"\nexpect \"Not Enough Cash\"\nexpect \"[ABC]\"");
    Play("grant CA 10000\n" + Fill(1, "") + "tap \"Remove\"\nexpect \"[]\"");
    // The granted amount is still there in full after the removal.
    EXPECT_EQ(StoredBalances().cash, 10000);
}

TEST_F(TeamSettings, APaidTagThatFailedToArriveIsDeliveredLater) {
    CreateAccount();
    // The request for the tag fails after the purchase. The tag must then appear without another
    // tap or payment.
    Refuse("changeTeam");
    Play("tap \"TEAM SETTINGS\"\n" + Fill(1, "ABC") +
         "tap \"$10000\"\nexpect \"Failed to update team tag\"\nexpect \"[ABC]\" 70");
}

}  // namespace
}  // namespace kestrune
