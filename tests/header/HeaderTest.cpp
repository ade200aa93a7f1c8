/*
 * Drives a whole game against a server that the tests control, and checks what the player then
 * sees and what reaches that server. The fixture tests sign in first, change the server through
 * its admin side or set game state in Memory, and let game time run so that polling, uploads and
 * retries happen by themselves. Many of the waits are tied to those intervals, so a changed poll
 * or retry time shows up here as a failure. The tests without the fixture call the font, price
 * list and title data functions directly and need no sign-in.
 */
#include "header/Header.h"

#include <numeric>

#include "core/MenuDriver.h"
#include "core/ScreenNames.h"
#include "header/StatisticsUpload.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"
#include "store/RealRacers.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

using Backend::ErrorCode;
using HeaderBar = GameTest;

// A new account holds $10000, so the grant of 500 must appear as $10500. While the server can't be
// reached, the gold falls to $0 instead of keeping its last value, and it comes back without a new
// login.
TEST_F(HeaderBar, FollowsTheServersBalancesAndNewsThroughAnOutage) {
    CreateAccount();
    Admin().Grant("Ace", Backend::Cash, 500);
    Admin().SetNews("General", "Track is hot tonight");
    Play("expect \"Track is hot tonight\" 11\nexpect \"$10500 Cash\" 31\nexpect \"$10 Gold\"");
    OwnServer().reachable = false;
    game.Expect("$0 Gold", 11);
    OwnServer().reachable = true;
    game.Expect("$10 Gold", 45);
}

TEST_F(HeaderBar, WelcomesTheAccountAndItsButtonsOpenTheirPages) {
    struct Press {
        const char* from;
        const char* script;
        const char* opens;
    };
    // The help, cash and gold buttons have no text; they are pressed where they lie.
    constexpr Press Presses[] = {
        {"Main", R"~(tap "Vehicle (Starter Car)")~", "GarageMyCars"},
        {"Main", R"(tap " Horsepower 1100")", "GarageMyCar"},
        {"Main", "tap-at 0.7 0.05", "Cash"},
        {"Cash", "tap-at 0.7 0.05", "Cash"},
        {"Cash", "tap-at 0.9 0.05", "Gold"},
        {"EngineBlock", "tap-at 0.02 0.05", "Help1"},
        {"ChassisTrans", "tap-at 0.02 0.05", "Help3"},
        {"ChassisTires", "tap-at 0.02 0.05", "Help2"},
        {"Main", "tap-at 0.02 0.05", "Help0"},
    };
    CreateAccount();
    game.Expect("~ Ace ~");
    for (const Press& press : Presses) {
        SCOPED_TRACE(press.script);
        // Main and the store pages are opened by ActivateOther and the others by ActivateSub. The
        // string_view makes this a comparison of text; two plain char pointers would be compared
        // by address.
        const bool pseudoScreen = IsStoreScreen(press.from) || press.from == std::string_view("Main");
        pseudoScreen ? MenuDriver::ActivateOther(press.from) : MenuDriver::ActivateSub(press.from);
        // The page needs some frames to be drawn before the script can press anything on it.
        game.Wait(0.5);
        Play(press.script);
        game.Wait(0.5);
        EXPECT_EQ(Memory::GameScreen, press.opens);
    }
}

TEST_F(HeaderBar, TheLicencePageNamesTheNextLicenceUnderItsHeading) {
    PlayAsGuest();
    MenuDriver::ActivateRacing("License");
    // Licence 4 still has a named successor, while 5 has none and falls back to the general words
    // "Next Class". Only the first pair spells out its type; the other braces take theirs from it.
    for (const auto& [held, next] : {std::pair(0, "Street License"), {4, "Top ET License"}, {5, "Next Class"}}) {
        Memory::LicenseClass = held;
        game.Wait(0.1);
        std::vector<std::string> texts;
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == "BodyText") texts.push_back(widget->text);
        // The licence name is found by its place: it is the body text drawn directly before "Class
        // Requirements". The check against begin() keeps the index of -1 inside the list.
        const auto requirements = std::ranges::find(texts, "Class Requirements");
        ASSERT_NE(requirements, texts.begin()) << held;
        EXPECT_EQ(requirements[-1], next) << held;
    }
}

TEST_F(HeaderBar, TheStoreButtonsLeaveTheDealershipWithThePlayersOwnCar) {
    PlayAsGuest();
    ASSERT_TRUE(GoldMenu::AddVehicle(RealRacers[0].Record()));
    // Both values are read before the dealership is entered, because looking at a car there
    // overwrites VehicleID.
    const int own = Memory::CarIndex;
    const std::string build = Memory::VehicleID;
    for (const char* button : {"tap-at 0.7 0.05", "tap-at 0.9 0.05"}) {
        SCOPED_TRACE(button);
        Play("tap \"DealerMainNew\"\ntap \"MODERN\"\nwait 1");
        // Proves that the dealership really put another build in place; otherwise the comparisons
        // after the button would pass without anything having been restored.
        ASSERT_NE(Memory::VehicleID, build);
        Play(button);
        game.Wait(6);
        EXPECT_TRUE(IsStoreScreen(Memory::GameScreen));
        EXPECT_EQ(Memory::CarIndex, own);
        EXPECT_EQ(Memory::VehicleID, build);
        // The first slot of the garage must also be untouched, not just the current build.
        EXPECT_EQ(Memory::Garage->At(0)->VehicleDescription, "Starter Car");
        MenuDriver::ActivateOther("Main");
        game.Wait(0.5);
    }
}

TEST_F(HeaderBar, ANewsItemOrASaleShowsWithinAPoll) {
    CreateAccount();
    Admin().SetNews("General", "Track is hot tonight");
    game.Expect("Track is hot tonight", 11);
    Admin().SetNews("General", "Rain delay at eight");
    game.Expect("Rain delay at eight", 10);
    // The sale comes from the prices alone: a current price of 80 against a default of 100.
    Admin().SetTitleData("VehicleGoldPrices", R"([{"ID":5,"DefaultPrice":100,"CurrentPrice":80}])");
    // The sale panel is drawn over the news, which stays beneath it.
    Play("expect \"Sale Timer: \" 10\nexpect \"VEHICLES\"\nexpect \"Rain delay at eight\"");
}

// Two values are bad, a word where a torque number belongs and a bare null for a price list, and
// three are good. The bad ones must leave working defaults behind, and the good ones must still be
// applied.
TEST_F(HeaderBar, OneBadTitleValueSpoilsNoOther) {
    PlayAsGuest();
    Admin().SetTitleData("mtc2", R"({"net":"fast"})");
    Admin().SetTitleData("RealRacerPrices", "null");
    Admin().SetTitleData("CurrencyPurchasePrices", R"([{"ID":2,"DefaultPrice":9.99,"CurrentPrice":7.99}])");
    Admin().SetTitleData("VehicleGoldPrices", R"([{"ID":5,"DefaultPrice":100,"CurrentPrice":80}])");
    Admin().SetTitleData("flags", R"({"Ramps":0})");
    // The timer appears once a poll has brought the sale in, so the checks that follow look at
    // values already applied.
    game.Expect("Sale Timer: ", 11);
    EXPECT_EQ(Memory::motorTorqueCorrection.at("default"), 0.99f);
    EXPECT_EQ(RealRacerUtil::RealRacerPrices.size(), 23u);
    EXPECT_TRUE(GoldMenu::GetCurrentPriceOf(2).OnSale());
    // ID 9 is not in the list that was sent, so its price is the built-in one.
    EXPECT_EQ(GoldMenu::GetCurrentPriceOf(9).CurrentPrice, 19.99f);
    EXPECT_FALSE(Memory::IsRampAvailable());
}

TEST_F(HeaderBar, AListScoreOutlastsAFailedUploadAndAReloadOfTheMenu) {
    CreateAccount();
    // By the waits that the backlog test expects (next frame, then 1 s, then 5 s), the upload and
    // its first retry have been refused when the scene is reloaded after half a second. The third
    // refusal and the success come afterwards, so the backlog has to survive the reload.
    Refuse("105000", ErrorCode::ServiceUnavailable, 3);
    Memory::ListRacing = true;
    Memory::TheListNumber = 105000;
    game.Wait(0.5);
    Scenes::Load("_Garage");
    game.Expect("1.", 30);
    EXPECT_EQ(Header::TheListHighScores, (Header::Board{{"Ace", 0}}));
    // Three refusals followed by a success are reported as one event, not one for each try.
    EXPECT_EQ(Admin().Events("retry_statistics_update_success").size(), 1u);
    // Gives the style of the first visible widget with exactly this text, or "none", so that a
    // missing row fails the comparison with a readable value.
    const auto styleOf = [&](std::string_view text) {
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->text == text) return widget->style->name;
        return std::string("none");
    };
    EXPECT_EQ(styleOf("Ace"), "Top10-Green");
    // Goes one board back, then another, then forward again, to see that the player's own row is
    // still picked out in green on the board reached by paging.
    Play(
        "tap \"LeftArrow\"\nexpect \"Driver Rank\"\ntap \"LeftArrow\"\nexpect \"Top 10 List\"\ntap \"RightArrow\"\n"
        "expect \"Driver Rank\"");
    EXPECT_EQ(styleOf("Ace"), "Top10-Green");
}

TEST_F(HeaderBar, PointsGoUpOnlyWhenTheyChangeAndALateResultIsNotResent) {
    CreateAccount();
    std::vector<std::string> sent;
    int refusals = 2;
    // An empty optional lets the server answer the request itself, while a returned answer takes
    // its place. Only bodies with USRace or USPoints use up a refusal or are counted.
    OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
        if (request.body.find("USRace") == std::string::npos && request.body.find("USPoints") == std::string::npos)
            return {};
        if (refusals-- > 0) return Backend::Answer::Unavailable();
        sent.push_back(request.body);
        return {};
    };
    StatisticsUpload::Send({"USRace", 16});
    game.Wait(0.5);
    // The 16 has used both refusals by now, on its upload and on the retry in the next frame, and
    // would be due again after a second. The newer 272 must take its place, so just one body is
    // accepted in the five seconds that follow.
    StatisticsUpload::Send({"USRace", 272});
    game.Wait(5);
    EXPECT_EQ(sent.size(), 1u);

    // The board keeps the points last sent: a second tournament with the same place sends nothing.
    for (const int points : {500, 500, 300}) {
        Memory::USPoints = points;
        game.Wait(1);
    }
    // One from USRace, plus one for the first 500 and one for 300; the repeated 500 adds nothing.
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(Memory::USPoints, 300);
    std::optional<Backend::Leaderboard> board;
    Backend::GetLeaderboard("USPoints", 0, 10, [&](const Backend::Leaderboard& rows) { board = rows; });
    // The leaderboard arrives through the callback in a later frame, so the test has to keep the
    // game running until it is there.
    game.WaitFor("the board", [&] { return board.has_value(); });
    ASSERT_EQ(board->size(), 1u);
    // The board keeps the latest value and not the highest: 300 replaces 500.
    EXPECT_EQ(board->front().value, 300);
}

TEST_F(HeaderBar, AFailingBacklogWaitsLongerEachTimeAndIsDroppedAfterElevenRetries) {
    CreateAccount();
    // The cases run in order in one session and depend on it: the last one expects longer waits
    // than the first for the same error, because backlogs were dropped before it.
    const struct {
        ErrorCode code;
        std::vector<int> waits;  ///< whole seconds between the retries, from the second on
    } cases[] = {
        {ErrorCode::ServiceUnavailable, {1, 5, 10, 15, 30, 30, 30, 30, 30, 30}},
        {ErrorCode::RequestLimit, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
        {ErrorCode::StatisticBusy, {15, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
        // A backlog that follows a dropped one starts one step up.
        {ErrorCode::ServiceUnavailable, {5, 10, 15, 30, 30, 30, 30, 30, 30, 30}},
    };
    for (const auto& [code, waits] : cases) {
        std::vector<double> sent;
        OwnServer().intercept = [&, code](const Backend::Request& request) -> std::optional<Backend::Answer> {
            // Other calls pass through, so the event that reports a dropped backlog can still
            // reach the server.
            if (request.call != "UpdateStatistics" || request.body.find("USPoints") == std::string::npos) return {};
            sent.push_back(Time::Now());
            return Backend::Answer::Failure(code, "Refused by the test.");
        };
        Memory::USPoints += 500;  // points that are new each time, or they would not go at all
        // The sum starts at 5 to leave some seconds to spare. For the first case the waits add up
        // to 211, so the game runs for 216 seconds.
        game.Wait(std::accumulate(waits.begin(), waits.end(), 5));
        // Twelve is the upload, the retry on the next frame and the ten waits listed. It has to be
        // an ASSERT, since the loop below reads up to sent[11].
        ASSERT_EQ(sent.size(), 12u) << "the upload and eleven retries";
        EXPECT_LT(sent[1] - sent[0], 0.1) << "the first retry goes out on the next frame";
        // The listed waits begin after the first retry, hence the shift: waits[0] lies between
        // sent[1] and sent[2].
        for (size_t retry = 0; retry < waits.size(); ++retry)
            EXPECT_EQ(std::lround(sent[retry + 2] - sent[retry + 1]), waits[retry]) << NameOf(code) << " " << retry;
    }
    // Each of the four cases ends in one dropped backlog, and the event carries the points that
    // were lost, 500 for the first.
    const auto dropped = Admin().Events("retry_statistics_update_fail");
    ASSERT_EQ(dropped.size(), 4u);
    EXPECT_EQ(dropped[0].body, (Json{{"USPoints", 500}}));
}

TEST_F(HeaderBar, ALogoutDropsTheUploadsThatWait) {
    CreateAccount();
    Refuse("USPoints", ErrorCode::ServiceUnavailable, 1000);
    Memory::USPoints = 500;
    // Long enough for the upload and its early retries to be refused, so that a backlog is really
    // waiting at the logout.
    game.Wait(2);
    // From here on nothing is refused; requests with USPoints are only counted. The same account
    // signs in again, and the 40 seconds at the end outlast the longest retry wait of 30, so a
    // backlog that was kept would show itself.
    int resent = 0;
    OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
        resent += request.body.find("USPoints") != std::string::npos;
        return {};
    };
    Play("tap \"ACCOUNT\"\ntap \"Log Out\"\nexpect \"Logged Out...\"\ntap \"Log In\"\n" + Scripts::Fill(1, "Ace") +
         Scripts::Fill(2, Scripts::Password) + "tap \"Sign In\"\nexpect \"Welcome Back!\"\nwait 40");
    EXPECT_EQ(resent, 0);
}

TEST_F(HeaderBar, AServerTuneReplacesACarOnlyWhenAllOfItDecodes) {
    PlayAsGuest();
    // These three members are enough for a tune to decode. Several of the faults below add a
    // member that is absent here, so an optional member must also be valid once it is sent.
    const Json good = {
        {"VehicleDescription", "Tuned"}, {"VehicleID", RealRacers[3].build}, {"PaintID", RealRacers[3].paint}};
    const std::string build = RealRacers[3].build, paint = RealRacers[3].paint;
    // The builds are one character short, or of the right length with a wrong first character; the
    // paint is one character too long. The rest are wrong types, text that is not Base64, and a
    // HoodID that is refused although it is a number.
    const std::pair<const char*, Json> Faults[] = {
        {"BodyID", "sixty"},      {"VehicleID", build.substr(1)},  {"VehicleID", "x" + build.substr(1)},
        {"PaintID", paint + "0"}, {"Accessories", "*not Base64*"}, {"TexturesID", "%%"},
        {"HoodID", 10},           {"VehicleDescription", nullptr},
    };
    for (const auto& [member, value] : Faults) {
        SCOPED_TRACE(member);
        // Clears what the previous case loaded, or an old tune could pass for a new one.
        RealRacerUtil::Tunes = {};
        Json bad = good;
        bad[member] = value;
        RealRacerUtil::GetTunes(Json::array({good, bad, good}).dump());
        EXPECT_EQ(RealRacerUtil::Tunes[0].VehicleDescription, "Tuned");
        EXPECT_EQ(RealRacerUtil::Tunes[1], VData{});
        // The third tune is good but is not taken either: reading stops at the first bad one, and
        // the slots from there on keep their empty records.
        EXPECT_EQ(RealRacerUtil::Tunes[2], VData{});
    }
}

// The size grows with the height, and 500 leaves it unchanged: 18 at 1080 is 38.88 and gives 39.
// Exact halves go to the even neighbour, so 25 at 750 is 37.5 and gives 38, while 15 at 750 is
// 22.5 and gives 22.
TEST(ScaledFontSize, RoundsHalvesToTheEvenSize) {
    struct Case {
        int height, base, scaled;
    };
    for (const auto [height, base, scaled] : {Case{1080, 18, 39},
                                              {1080, 19, 41},
                                              {750, 25, 38},
                                              {750, 15, 22},
                                              {500, 17, 17},
                                              {1000, 16, 32},
                                              {720, 0, 0}}) {
        Screen::SetSize(height * 16 / 9, height);
        EXPECT_EQ(Header::GetScaledFontSize(base), scaled) << base << " at " << height;
    }
}

TEST(PriceLists, AnUnreadableListFallsBackToItsOwnDefaults) {
    // Covers text that isn't JSON, JSON of the wrong shape, and entries whose members have the
    // wrong type. One bad entry is enough to bring in the whole default list.
    for (const char* unreadable :
         {"null", "sale", "{}", "[1]", R"([{"ID":"two"}])", R"([{"ID":2,"CurrentPrice":null}])"}) {
        SCOPED_TRACE(unreadable);
        PriceList prices;
        RealRacerUtil::GetPrices(prices, unreadable, RealRacerUtil::LoadDefaultSpecialtyWheelPrices);
        EXPECT_EQ(prices.size(), 10u);
    }
    PriceList prices;
    // A list that can be read is kept as sent, with neither defaults added nor duplicates removed.
    RealRacerUtil::GetPrices(prices, R"([{"ID":7,"CurrentPrice":3.5},{"ID":7,"DefaultPrice":1,"CurrentPrice":1}])",
                             GoldMenu::LoadDefaultCurrencyPurchasePrices);
    ASSERT_EQ(prices.size(), 2u);
    // The first of two entries with the same ID wins; the second would give 1. Its missing
    // DefaultPrice reads as 0, and it still counts as on sale.
    EXPECT_EQ(PriceOf(prices, 7, 9.99f).DefaultPrice, 0);
    EXPECT_TRUE(PriceOf(prices, 7, 9.99f).OnSale());
    // ID 3 is not in the list, so the price passed in is used, and that is never a sale here.
    EXPECT_FALSE(PriceOf(prices, 3, 14.99f).OnSale());
}

TEST(TitleData, AnAnswerIsTakenInOrderUpToTheFirstSettingThatItLacks) {
    const Backend::TextMap whole = {
        {Memory::tournament, "Running"}, {"mtc2", R"({"net":5})"},
        {"NetworkMode", "OFF"},          {"RealRacerPrices", R"([{"ID":65,"DefaultPrice":9.99,"CurrentPrice":4.99}])"},
        {"SpecialtyWheelPrices", "[]"},  {"CurrencyPurchasePrices", "[]"},
        {"VehicleGoldPrices", "[]"},     {"SalesExpirationTime", "3600"},
        {"flags", R"({"Ramps":1})"},
    };
    // Which of the status, the first price list and what comes after the last price list are taken.
    struct Case {
        const char* missing;
        bool status, racerPrices, rest;
    };
    // A missing status stops everything, a missing NetworkMode stops the price lists, and a
    // missing VehicleGoldPrices stops only what follows it. The torque table and the flags are
    // optional: without them the reading goes on.
    for (const auto& [missing, status, racerPrices, rest] : {Case{Memory::tournament, false, false, false},
                                                             {"NetworkMode", true, false, false},
                                                             {"VehicleGoldPrices", true, true, false},
                                                             {"mtc2", true, true, true},
                                                             {"flags", true, true, true}}) {
        SCOPED_TRACE(missing);
        // The starting values differ from those in the answer, so that a setting that was skipped
        // can be told from one that was taken.
        Memory::RaceStatus = "Off";
        Memory::motorTorqueCorrection = {{"default", 0.99f}};
        RealRacerUtil::RealRacerPrices.clear();
        Memory::SalesExpirationTime = 0;
        Memory::serverSideFlags.clear();
        Backend::TextMap answer = whole;
        answer.erase(missing);
        Header::ApplyTitleData(answer);

        EXPECT_EQ(Memory::RaceStatus, status ? "Running" : "Off");
        // The torque table is replaced by the one sent, whatever names it holds.
        const bool readTable = status && answer.contains("mtc2");
        EXPECT_EQ(Memory::motorTorqueCorrection,
                  (std::map<std::string, float>{{readTable ? "net" : "default", readTable ? 5.f : 0.99f}}));
        EXPECT_EQ(RealRacerUtil::RealRacerPrices.size(), racerPrices ? 1u : 0u);
        EXPECT_EQ(Memory::SalesExpirationTime, rest ? 3600 : 0);
        EXPECT_EQ(Memory::serverSideFlags.size(), rest && answer.contains("flags") ? 1u : 0u);
    }
}

TEST_F(HeaderBar, AGarageThatNeverLoadsIsTakenFromTheDeviceUnchanged) {
    CreateAccount();
    ASSERT_TRUE(GoldMenu::AddVehicle(RealRacers[0].Record(), false));
    // Puts the garage of two cars on the device, which is the copy that the fallback has to find
    // later.
    GoldMenu::SaveData(1);
    game.Wait(1);
    // As at a start whose login has not answered.
    Memory::Garage = nullptr;
    Memory::LoggedIn = 0;
    GoldMenu::conversion_successful = Memory::CompletedLoginSuccessfully = Memory::SuccessfullyLoadedGarage = false;
    // The time without a garage is counted from here. At 39.5 seconds the game must still be
    // waiting on Main, and within the next second it gives up with code 101, so the limit is about
    // 40 seconds.
    Header::blankGarageTimer = 0;
    game.Wait(39.5);
    EXPECT_EQ(Memory::GameScreen, "Main");
    game.Expect("Error code: 101", 1);
    EXPECT_EQ(Memory::GameScreen, "AccountsMain");
    ASSERT_TRUE(Memory::Garage);
    // The starter car and the added one both come back from the device.
    EXPECT_EQ(Memory::Garage->CarCount(), 2);
    // Leaves time for anything that might write the device copy after the failure; it must still
    // hold both cars and belong to the same garage.
    game.Wait(20);
    ASSERT_TRUE(GoldMenu::GetLocalGarage());
    EXPECT_EQ(GoldMenu::GetLocalGarage()->CarCount(), 2);
    EXPECT_EQ(GoldMenu::GetLocalGarage()->loginname, Memory::Garage_ID);
}

}  // namespace
}  // namespace kestrune
