/*
 * Checks the server's functions, accounts and leaderboards through players who send it requests
 * directly. Functions, Boards and Accounts are three names for one fixture, whose clock is the
 * variable now: a test moves time by changing it, so waits of a week take none. Guest makes a
 * player without credentials and Member one who has signed up. A test that needs other limits or
 * its own identity check replaces the server, and hands it the same folder and clock.
 */
#include <set>

#include "support/BackendPlayer.h"

namespace kestrune::Server {
namespace {

using namespace testing;
using enum ErrorCode;
using Functions = SteppedServer;
using Boards = SteppedServer;
using Accounts = SteppedServer;

// The amount of 9999 is only what the caller claims. The tests use it to show that the credit does
// not come from the order.
std::string GoldOrder(const std::string& product, const std::string& password = Settings::PurchasePassword()) {
    return ToText({{"ID", product}, {"AMT", "9999"}, {"PW", password}});
}

TEST_F(Functions, RewardARecoverableAccountOnce) {
    BackendPlayer& ann = Guest("ann");
    // A guest has nothing to recover the account with, so the reward is held back until SignUp and
    // then paid a single time.
    EXPECT_EQ(ann.Run("isAccountRecoverable"), false);
    EXPECT_EQ(ann.Run("rewardNewRecoverableAccount"), false);
    ann.SignUp();
    EXPECT_EQ(ann.Run("rewardNewRecoverableAccount"), true);
    EXPECT_EQ(ann.Run("rewardNewRecoverableAccount"), false);
    EXPECT_EQ(ann.Money().gold, 10);
}

TEST_F(Functions, CreditEachBoughtItemOnceAtTheCataloguesAmount) {
    BackendPlayer& ann = Guest("ann");
    // An order without a purchase behind it finds nothing to credit.
    EXPECT_THAT(ann.AskFunction("AddGold", GoldOrder("250kcash")), FailsWith(NotFound));
    // The item is bought as "250kCash" and ordered as "250kcash", so the product is found without
    // regard to case.
    ann.Do("SandboxPurchase", {{"productId", "250kCash"}});
    EXPECT_THAT(ann.AskFunction("AddGold", GoldOrder("250kcash", "guessed")), FailsWith(Forbidden));
    // The credit is 50, not the 9999 in the order. Sending the order again gives 0 rather than an
    // error, as the purchase has been used up.
    EXPECT_EQ(ann.Run("AddGold", GoldOrder("250kcash")), 50);
    EXPECT_EQ(ann.Run("AddGold", GoldOrder("250kcash")), 0);
    EXPECT_EQ(ann.Money().gold, 50);
    // The order is recorded as an event, but the password it carried must not be kept in the
    // record.
    EXPECT_THAT(ToText(server->admin.Events("AddGold").at(0).body), Not(HasSubstr(Settings::PurchasePassword())));

    const Json item = ann.Do("GetInventory")["items"].at(0);
    // An item belongs to its buyer: for another player it does not exist, and after it has been
    // consumed it is gone for the buyer too.
    EXPECT_THAT(Guest("bob").Ask("ConsumeItem", item), FailsWith(NotFound));
    ann.Do("ConsumeItem", item);
    EXPECT_THAT(ann.Ask("ConsumeItem", item), FailsWith(NotFound));
    ann.Run("realracer_999_racer1");
    EXPECT_THAT(server->admin.Events("realracer_999_racer1"), SizeIs(1));
}

TEST_F(Functions, PayEachServedAdOnceAndExchangeTheCredits) {
    BackendPlayer& ann = Guest("ann");
    ann.Run("convertAdCredits");
    // One round takes 60 seconds, 15 in the body and 45 in the step, which is just the wait
    // between two ads.
    for (int ad = 0; ad < 6; ++ad, now += 45) {
        // Without a served ad there is nothing to pay. From the second round on this also shows
        // that the ad of the round before cannot be paid twice.
        EXPECT_THAT(ann.Ask("SandboxAdWatched", {{"userId", ann.id}}), FailsWith(Refused));
        EXPECT_EQ(ToText(ann.Run("requestAd")), R"({"ready":true,"time":0})");
        ann.Run("adServed");
        ann.Do("SandboxAdWatched", {{"userId", ann.id}});
        now += 15;
        // 15 of the 60 seconds have passed since the ad was served, so 45 are left.
        EXPECT_EQ(ToText(ann.Run("requestAd")), R"({"ready":false,"time":45})");
    }
    ann.Run("convertAdCredits");
    EXPECT_THAT(ann.Money(), FieldsAre(1, 0, 100));
}

TEST_F(Functions, MakeNameAndTeamChangesWaitAWeek) {
    BackendPlayer& ann = Guest("ann");
    const auto team = [](Seconds next, int changes, const char* tag) {
        return Json{{"nextTimeChange", next}, {"changes", changes}, {"tag", tag}};
    };
    // Taken before any change, as the week runs from the first one.
    const Seconds weekLater = now + 7 * Day;
    ann.Run("DidChangeName");
    // The tag is cut to three characters, not three bytes: the first letter alone takes two bytes
    // in UTF-8.
    EXPECT_EQ(ann.Run("changeTeam", "ÄBCD"), team(weekLater, 0, "ÄBC"));

    // Nine seconds before the week is over the name is still locked. The tag may change once more,
    // which raises the count to 1 but leaves the end of the week where it was.
    now = weekLater - 9;
    EXPECT_EQ(ToText(ann.Run("CanChangeName")), R"({"canChange":false,"time":9})");
    EXPECT_EQ(ann.Run("changeTeam", "X"), team(weekLater, 1, "X"));
    EXPECT_EQ(ann.Run("changeTeam", ""), team(weekLater, 1, ""));

    now = weekLater + 1;
    EXPECT_EQ(ToText(ann.Run("CanChangeName")), R"({"canChange":true,"time":0})");
    // The week is over, so this change opens a new one from now and the count starts again at 0.
    ann.Run("changeTeam", "Y");
    EXPECT_EQ(ann.ReadOnly("TeamTag"), ToText(team(now + 7 * Day, 0, "Y")));
}

TEST_F(Functions, SwitchTheGoldTierOnlyForItsOwners) {
    BackendPlayer& ann = Guest("ann");
    // The rows are steps of one story and must keep their order: activating does nothing before
    // the purchase, the purchase gives tier 2, and after it the tier can be switched down to 1 and
    // back.
    for (const auto& [function, tier] : {std::pair{"activateGoldTier", ""},
                                         {"purchaseGodTier", "2"},
                                         {"deactivateGoldTier", "1"},
                                         {"activateGoldTier", "2"}}) {
        ann.Run(function);
        EXPECT_EQ(ann.ReadOnly("GodTier"), tier) << function;
    }
}

TEST_F(Accounts, RemovalFreesEverything) {
    BackendPlayer& ann = Member("ann");
    ann.Score("ListRacing", 5);
    ann.Do("UpdateUserData", {{"data", {{"Garage3", "cars"}}}});
    ann.Run("removeAccount");
    EXPECT_THAT(ann.Ask("GetInventory"), FailsWith(TicketExpired));

    // Signing up under the same name works only if the removal has freed it. The new account has a
    // new id and inherits neither user data nor a place on the board.
    BackendPlayer& again = Member("ann");
    EXPECT_NE(again.id, ann.id);
    EXPECT_EQ(again.Do("GetUserData"), Json::object());
    EXPECT_THAT(again.Board("ListRacing"), IsEmpty());
}

TEST_F(Accounts, DisplayNamesFollowTheGamesOwnRule) {
    BackendPlayer& ann = Guest("ann");
    // The lengths test both edges: 3 and 25 characters pass, 2 and 26 do not.
    const std::pair<std::string, std::optional<ErrorCode>> names[] = {
        {"Ann", std::nullopt},
        {std::string(25, 'a'), std::nullopt},
        {"[Ann]~!", std::nullopt},
        {"An", NameUnavailable},
        {std::string(26, 'a'), NameUnavailable},
        {"Fast Ann", NameUnavailable},
        {" Ann", NameUnavailable},
        {"\uFF21\uFF4E\uFF4E", NameUnavailable},  // full-width letters
        {"Ann\u202Ebob", NameUnavailable},        // turns the rest of the line around
        {"Ann\u00A0", NameUnavailable},
        {"Zoë", NameUnavailable},
        {"dickhead99", ProfaneName},  // only the game's own list has this one
        {"big ASS", ProfaneName},     // the vulgarity is named before the blank
    };
    for (const auto& [name, refusal] : names) {
        const Answer answer = ann.Ask("SetDisplayName", {{"name", name}});
        if (refusal)
            EXPECT_THAT(answer, FailsWith(*refusal)) << name;
        else
            EXPECT_FALSE(answer.error) << name;
    }
    // The third row was the last name accepted, and the ten refusals after it must not have
    // changed it.
    EXPECT_EQ(ann.Do("GetAccountInfo").value("displayName", ""), "[Ann]~!");
}

TEST_F(Accounts, UserDataAndEventsStayWithinTheirQuotas) {
    // Starts a new server on the same folder. The account and the data written before carry over,
    // which the second half needs to find a player above a lowered quota.
    const auto limit = [&](std::size_t userData) {
        server.emplace(Config{.dataFolder = folder.Path(),
                              .clock = [this] { return now; },
                              .throwaway = true,
                              .userDataBytes = userData,
                              .eventBytesPerDay = 10'000});
    };
    const auto update = [](BackendPlayer& player, const std::string& key, std::size_t bytes,
                           const char* call = "UpdateUserData") {
        return player.Ask(call, {{"data", {{key, std::string(bytes, 'x')}}}});
    };
    limit(10'000);
    BackendPlayer& ann = Guest("ann");
    // Three saves of 3000 come to 9000 and fit into 10,000; a fourth would make 12,000.
    for (const char* key : {"Key0", "Key1", "Key2"}) EXPECT_FALSE(update(ann, key, 3000).error);
    EXPECT_THAT(update(ann, "Key3", 3000), FailsWith(TooLarge));
    // Publisher data draws on the same quota as user data, so it cannot be used to get round it.
    EXPECT_THAT(update(ann, "Android_ID", 3000, "UpdatePublisherData"), FailsWith(TooLarge));
    EXPECT_THAT(ann.Do("GetUserData"), SizeIs(3));
    EXPECT_FALSE(update(Guest("bob"), "Key3", 3000).error);

    limit(5000);
    // The 9000 stored are far above the new 5000. A save of equal size still passes and a smaller
    // one too, but a single byte more is refused, so a player over the quota can always save less.
    EXPECT_FALSE(update(ann, "Key0", 3000).error) << "over a lowered quota, a save that needs no more room";
    EXPECT_THAT(update(ann, "Key0", 3001), FailsWith(TooLarge));
    EXPECT_FALSE(update(ann, "Key1", 0).error);

    const std::string text(3000, 'x');
    const auto event = [&] { return ann.Ask("WriteEvent", {{"name", "log"}, {"body", {{"text", text}}}}); };
    // Three events hold 9000 bytes of text and stay under the 10,000 of a day even with what is
    // counted beyond the text; the fourth does not.
    for (int fits = 0; fits < 3; ++fits) EXPECT_FALSE(event().error);
    EXPECT_THAT(event(), FailsWith(TooLarge));
    EXPECT_THAT(ann.AskFunction("getServerTimeStamp", text), FailsWith(TooLarge)) << "a call recorded as an event";
    // The same function with the same argument passes when the call is not recorded, so the
    // refusal above came from the event and not from the size of the call.
    EXPECT_FALSE(ann.Ask("CallFunction", {{"name", "getServerTimeStamp"}, {"argument", text}}).error);
    EXPECT_THAT(server->admin.Events("log"), SizeIs(3));
    now += Day;
    EXPECT_FALSE(event().error);
}

/// A row costs the database some fifty bytes beyond its texts, so a quota of texts alone would let tiny keys or events
/// take ten times what it allows.
TEST_F(Accounts, TinyKeysAndEventsCountWhatTheyCostTheDisk) {
    server.emplace(Config{.dataFolder = folder.Path(),
                          .clock = [this] { return now; },
                          .throwaway = true,
                          .userDataBytes = 64 << 10,
                          .eventBytesPerDay = 64 << 10});
    BackendPlayer& ann = Guest("ann");
    Json keys = Json::object();
    // Each key has five characters and no value, so the texts come to 10,000 bytes, well within
    // the 65,536 allowed. With some fifty bytes more for each row they come to about 110,000.
    for (int key = 0; key < 2000; ++key) keys[fmt::format("k{:04}", key)] = "";
    EXPECT_THAT(ann.Ask("UpdateUserData", {{"data", keys}}), FailsWith(TooLarge)) << "10 KB of texts in 2000 keys";
    // The request is refused as a whole: none of the keys that would have fitted is kept.
    EXPECT_EQ(ann.Do("GetUserData").size(), 0u);

    int events = 0;
    while (events < 2000 && !ann.Ask("WriteEvent", {{"name", "e"}, {"body", nullptr}}).error) ++events;
    EXPECT_LT(events, 2000) << "10 KB of texts in 2000 events";
}

TEST_F(Accounts, WrongPasswordsWaitLongerAndLonger) {
    BackendPlayer& ann = Member("ann");
    const auto tryPassword = [&](const char* password) {
        return ann.Ask("LoginWithPassword",
                       {{"titleId", Settings::TitleId()}, {"userName", "ann"}, {"password", password}});
    };
    // The first five guesses are answered at once. After them even the right password is turned
    // away without being tried, so the answer gives nothing away.
    for (int i = 0; i < 5; ++i) EXPECT_THAT(tryPassword("guess"), FailsWith(WrongPassword));
    EXPECT_THAT(tryPassword("secret-ann"), FailsWith(TooManyAttempts));
    // Four seconds are enough after the fifth guess, but the sixth makes the wait longer: another
    // four are too few, and eight will do.
    now += 4;
    EXPECT_THAT(tryPassword("guess"), FailsWith(WrongPassword));
    now += 4;
    EXPECT_THAT(tryPassword("guess"), FailsWith(TooManyAttempts));
    now += 4;
    EXPECT_FALSE(tryPassword("secret-ann").error);
    // The login that worked has cleared the count, so the next guess is judged again instead of
    // being told to wait.
    EXPECT_THAT(tryPassword("guess"), FailsWith(WrongPassword));
}

TEST_F(Accounts, TicketsAndEventsAge) {
    BackendPlayer& ann = Guest("ann");
    ann.Do("WriteEvent", {{"name", "any name"}, {"body", {{"a", 1}}}});
    // After 29 days ticket and event are both still good, and after 31 both are gone. Using the
    // ticket on day 29 does not extend it.
    now += 29 * Day;
    EXPECT_EQ(ann.Run("getServerTimeStamp", "true"), now);
    EXPECT_THAT(server->admin.Events("any name"), SizeIs(1));
    now += 2 * Day;
    EXPECT_THAT(ann.Ask("GetInventory"), FailsWith(TicketExpired));
    EXPECT_THAT(server->admin.Events("any name"), IsEmpty());
}

TEST_F(Accounts, OutsideIdentitiesCountOnlyWhenVerified) {
    // Like a game-services code, each token is good for one verification.
    auto used = std::make_shared<std::set<std::string>>();
    server.emplace(Config{.dataFolder = folder.Path(),
                          .clock = [this] { return now; },
                          .throwaway = true,
                          .verifyIdentity =
                              [used](auto, const std::string& token) {
                                  // Inserting fails for a token seen before, so a second
                                  // verification of it is refused. A forged token never gets as
                                  // far as the set.
                                  const bool genuine = token.starts_with("valid:") && used->insert(token).second;
                                  return genuine ? std::optional(token) : std::nullopt;
                              }});
    BackendPlayer &ann = Guest("ann"), &bob = Guest("bob");
    const auto social = [](const char* token) {
        return Json{{"titleId", Settings::TitleId()}, {"provider", "social"}, {"token", token}};
    };
    EXPECT_THAT(ann.Ask("LoginWithProvider", social("forged")), FailsWith(Forbidden));
    ann.Do("LinkProvider", social("valid:ann"));
    EXPECT_EQ(ann.Run("isAccountRecoverable"), true);
    EXPECT_THAT(ann.Ask("LinkProvider", social("valid:other")), FailsWith(AlreadyLinked));
    // The verifier would refuse this token now, as it has used it up. The answer is nevertheless
    // that the identity is taken, so the server still remembers the earlier verification; the
    // login in the next line relies on that too.
    EXPECT_THAT(bob.Ask("LinkProvider", social("valid:ann")), FailsWith(IdentityTaken));
    EXPECT_EQ(bob.Do("LoginWithProvider", social("valid:ann"))["playerId"], ann.id);
    EXPECT_EQ(bob.Do("LoginWithProvider", social("valid:new"))["newlyCreated"], true);
    // After 11 minutes the server no longer remembers the token and asks the verifier again, which
    // refuses it.
    now += 11 * Minute;
    EXPECT_THAT(bob.Ask("LoginWithProvider", social("valid:new")), FailsWith(Forbidden));
}

TEST_F(Boards, KeepTheBestWithTiesToTheEarlier) {
    BackendPlayer &ann = Member("ann"), &bob = Member("bob"), &cat = Member("cat");
    cat.Score("ListRacing", -1);
    ann.Score("ListRacing", 50);
    // Bob reaches 90 before Ann and stays ahead in the tie. Neither his second 90 nor the -2 moves
    // him.
    bob.Score("ListRacing", 90);
    ann.Score("ListRacing", 90);
    bob.Score("ListRacing", 90);
    bob.Score("ListRacing", -2);
    bob.Score("Qualifying", 7);
    EXPECT_THAT(ann.Board("ListRacing"), ElementsAre("bob=90", "ann=90", "cat=-1"));
    // The 7 sent to this board leaves no row on it.
    EXPECT_THAT(ann.Board("Qualifying"), IsEmpty());
}

TEST_F(Boards, ShowAFullWindowAroundThePlayer) {
    // Two neighbours share each score, 100 for guests 0 and 1, 99 for 2 and 3. As ties go to the
    // earlier, the position equals the order in which they scored.
    for (int i = 0; i < 12; ++i) Guest("guest" + std::to_string(i)).Score("ListRacing", 100 - i / 2);
    const Json window = {{"name", "ListRacing"}, {"count", 5}};
    // Each pair holds a position and the first row of its window. Position 7 has two rows on
    // either side and starts at 5; at the edges the window shifts to stay full, so position 11 of
    // 12 starts at 7.
    for (const auto& [position, first] : {std::pair{0, 0}, {7, 5}, {11, 7}}) {
        const Leaderboard rows = players[position].Do("GetLeaderboardAroundPlayer", window);
        ASSERT_THAT(rows, SizeIs(5));
        EXPECT_THAT(rows[position - first], FieldsAre(std::nullopt, players[position].id, position, _));
    }
    EXPECT_EQ(Guest("unlisted").Do("GetLeaderboardAroundPlayer", window), Json::array());
}

TEST_F(Boards, ResetAtSevenInTheEvening) {
    BackendPlayer& ann = Member("ann");
    ann.Score("NitrousXPoints", 16);
    ann.Score("NitrousXPoints", 300);
    ann.Score("ListRacing", 9);
    // Three races for a spot are allowed, and each is checked before it is counted.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(ToText(ann.Run("CheckCanRaceForSpot")), "1");
        ann.Run("RacedForSpot");
    }

    // One second before seven the three races are still used up and the list still stands. The
    // next second clears both.
    now = Midnight + 19 * Hour - 1;
    EXPECT_EQ(ToText(ann.Run("CheckCanRaceForSpot")), "0");
    EXPECT_THAT(ann.Board("ListRacing"), SizeIs(1));
    ++now;
    EXPECT_EQ(ToText(ann.Run("CheckCanRaceForSpot")), "1");
    EXPECT_THAT(ann.Board("ListRacing"), IsEmpty());

    // Lands one second before seven on Sunday. This board has kept its 300 through the daily
    // resets since Tuesday and is emptied only by the weekly one.
    now += 5 * Day - 1;  // from Tuesday to Sunday
    EXPECT_THAT(ann.Board("NitrousXPoints"), ElementsAre("ann=300"));
    ++now;
    EXPECT_THAT(ann.Board("NitrousXPoints"), IsEmpty());
}

}  // namespace
}  // namespace kestrune::Server
