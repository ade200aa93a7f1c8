#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "platform/input/ScreenKeyboard.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

/// Presses whatever it sees, holds keys and types, while the server comes and goes. The driver throws on any defect
/// that the game logs.
class RandomPlayer : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    void Act() {
        const int roll = Below(100);
        if (roll < 72)
            TapAButton();
        else if (roll < 78)
            game.TapAt(Anywhere());
        else if (roll < 83)
            game.Drag(Anywhere(), Anywhere());
        else if (roll < 89)
            PressAKey();
        else if (roll < 93)
            TypeSomething();
        else if (roll < 98)
            game.Wait(1.5);
        else
            OwnServer().reachable = Below(4) > 0;
    }

    void ExpectNoNegativeBalanceStored() {
        const Backend::Balances stored = StoredBalances();
        EXPECT_GE(std::min({stored.cash, stored.gold, stored.adCredits}), 0) << "on the server";
    }

private:
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    Vec2 Anywhere() { return Vec2{Below(1000), Below(1000)} / 1000.0f; }

    void TapAButton() {
        std::vector<const Widget*> buttons = game.VisibleWidgets();
        std::erase_if(buttons, [](const Widget* widget) { return !widget->pressable; });
        if (buttons.empty()) return game.Frame();
        const Rect place = buttons[Below(buttons.size())]->ScreenRect();
        game.TapAt(Vec2(place.x + place.width / 2, place.y + place.height / 2) / ScreenSize());
    }

    /// Held for up to half a second, as a racer holds the throttle.
    void PressAKey() {
        const auto key = static_cast<Key>(Below(static_cast<std::size_t>(Key::Count)));
        InputFeed::KeyChange(key, true);
        for (int frame = Below(30); frame >= 0; --frame) game.Frame();
        InputFeed::KeyChange(key, false);
        game.Frame();
    }

    /// Into whichever entry is open: words a player might type, tags, other scripts, and far too much.
    void TypeSomething() {
        static const std::string Samples[] = {"",  "Ace", "<b>bold</b><size=400>", "Zoë 車 🏁", "'; --", "-12",
                                              "0", "1e9", std::string(300, 'W'),   "  "};
        if (!ScreenKeyboard::Current()) return TapAButton();
        game.Type(Samples[Below(std::size(Samples))]);
    }

    std::minstd_rand random_{GetParam()};
};

/// VIVUDEVO_RANDOM_ACTIONS asks for a longer run.
TEST_P(RandomPlayer, BreaksNeitherTheGameNorTheSave) {
    const char* asked = std::getenv("VIVUDEVO_RANDOM_ACTIONS");
    const int actions = ParseInt(asked ? asked : "").value_or(3000);
    PlayAsGuest();
    Play("grant CA 500000\ngrant GO 500");
    std::set<std::string> screens;
    for (int action = 0; action < actions; ++action) {
        SCOPED_TRACE(fmt::format("action {} on {}", action, Memory::GameScreen));
        ASSERT_NO_THROW(Act());
        screens.insert(Memory::GameScreen);
        ASSERT_GE(Memory::ModCash, 0);
        ASSERT_GE(Memory::GetGold(), 0);
        ASSERT_GE(Memory::adCredits, 0);
        const VData* car = Memory::CurrentRecord();
        ASSERT_TRUE(!car || (car->VehicleID.size() == 100 && car->PaintID.size() == 181));
        if (action % 500 == 0 && !Memory::Backend_UID.empty()) ExpectNoNegativeBalanceStored();
    }
    fmt::print("Visited {} screens, ending on {}\n", screens.size(), Memory::GameScreen);
    EXPECT_GT(screens.size(), 5u) << "The player got stuck.";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(1u, 5u));

}  // namespace
}  // namespace kestrune
