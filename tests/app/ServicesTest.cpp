/*
 * Runs purchases, rewarded ads and sign-in against the game's own server. Callbacks append a line
 * of text to one shared list, so a single comparison at the end of a test covers both what
 * happened and in which order. The fixture logs a player in first, because the inventory is looked
 * up by that player's id.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "platform/backend/Connection.h"
#include "platform/scene/World.h"
#include "platform/services/AdService.h"
#include "platform/services/SignIn.h"
#include "platform/services/StoreService.h"
#include "server/LocalServer.h"

namespace kestrune {
namespace {

using namespace testing;

/// The services on an empty stage, where no screen of the game consumes what they deliver.
class Services : public Test {
protected:
    // The game's own start-up requests are finished before the stage is cleared. The second wait
    // ensures that the player's id has arrived before a test body uses it.
    Services() {
        Settle();
        World::Clear();
        Backend::LoginWithDevice(Backend::DeviceIdKind::Custom, "shopper", true, {},
                                 [this](const Backend::LoginResult& login) { player = login.playerId; });
        Settle();
    }

    void Settle() {
        game.Frame();
        game.WaitFor("the answers", [] { return !Backend::IsBusy(); });
    }

    Backend::Inventory Owned() { return game.TheGame().OwnServer().admin.InventoryOf(player); }

    // The inventory is read inside the completion callback, and at(0) throws if it is empty, so a
    // purchase that completed before its item was granted would show. Buy can return with the
    // purchase dialog still open.
    void Buy(const std::string& id) {
        StoreService::Purchase(
            id, [this] { seen.push_back("completed with " + Owned().items.at(0).id); },
            [this](StoreService::Failure failure) { seen.emplace_back(NameOf(failure)); });
        Settle();
    }

    // Show is handed over as the loaded callback, so the ad starts by itself. The function returns
    // once the countdown is on screen.
    void StartAd() {
        Backend::CallFunction("adServed");
        AdService::Load(
            {player}, {.loaded = AdService::Show,
                       .rewarded = [this] { seen.push_back(std::to_string(Owned().balances.adCredits) + " credits"); },
                       .closed = [this] { seen.push_back("closed"); }});
        game.Expect("Reward in 5 s");
    }

    Driver game;
    std::string player;
    std::vector<std::string> seen;
};

TEST_F(Services, APurchaseIsInTheInventoryBeforeItCompletes) {
    StoreService::Initialise(
        {"250kcash", "unheard-of"}, [] {}, [](auto) { FAIL(); });
    Buy("unheard-of");
    // This purchase stays open at its dialog, so the next one for the same item is refused as
    // pending. Cancel then ends the first.
    Buy("250kcash");
    game.Expect("No real money is charged");
    Buy("250kcash");
    game.Tap("Cancel");
    EXPECT_THAT(Owned().items, IsEmpty());

    Buy("250kcash");
    game.Tap("Buy");
    Settle();
    EXPECT_THAT(
        seen, ElementsAre("ProductUnavailable", "ExistingPurchasePending", "UserCancelled", "completed with 250kcash"));
}

TEST_F(Services, OnlyAnAdWatchedToTheEndIsRewarded) {
    StartAd();
    game.Wait(2);
    game.Tap("Cancel");
    StartAd();
    // Six seconds outlast the countdown of five, so the reward comes first and the ad then closes
    // without a tap. The first ad was cancelled after two.
    game.Wait(6);
    EXPECT_THAT(seen, ElementsAre("closed", "100 credits", "closed"));
}

TEST_F(Services, SignInNeedsAProvider) {
    const auto signIn = [&] {
        SocialSignIn::Initialise();
        // Error and token are joined because each run is expected to fill only one of them.
        SocialSignIn::LogIn([&](const SignInResult& result) { seen.push_back(result.error + SocialSignIn::Token()); });
        Settle();
    };
    signIn();
    SocialSignIn::SetProvider([] { return SignInResult{.token = "token"}; });
    signIn();
    EXPECT_THAT(seen, ElementsAre("not initialised", "token"));
}

}  // namespace
}  // namespace kestrune
