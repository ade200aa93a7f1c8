#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

/// Presses whatever it sees, while the server comes and goes. The driver throws on any defect that the game logs.
class RandomPlayer : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    void Act() {
        const int roll = Below(100);
        if (roll < 80)
            TapAButton();
        else if (roll < 87)
            game.TapAt(Anywhere());
        else if (roll < 93)
            game.Drag(Anywhere(), Anywhere());
        else if (roll < 98)
            game.Wait(1.5);
        else
            OwnServer().reachable = Below(4) > 0;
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
        const VData* car = Memory::CurrentRecord();
        ASSERT_TRUE(!car || (car->VehicleID.size() == 100 && car->PaintID.size() == 181));
    }
    fmt::print("Visited {} screens, ending on {}\n", screens.size(), Memory::GameScreen);
    EXPECT_GT(screens.size(), 5u) << "The player got stuck.";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(1u, 5u));

}  // namespace
}  // namespace kestrune
