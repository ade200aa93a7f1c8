#include <set>

#include "core/MenuDriver.h"
#include "header/Header.h"
#include "platform/device/Screen.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class CareerPages : public GameTest {
protected:
    void SetUp() override {
        PlayAsGuest();
        MenuDriver::ActivateRacing("Career");
        game.Expect("Choose Your Class");
    }

    std::vector<const Widget*> Drawn(std::string_view style) {
        game.Frame();
        std::vector<const Widget*> found;
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == style) found.push_back(widget);
        return found;
    }

    std::vector<std::string> LadderNames() {
        std::vector<std::string> names;
        for (const Widget* name : Drawn("TournamentText")) names.push_back(name->text);
        return names;
    }
};

TEST_F(CareerPages, TheClassPanelListsItsPrizesAndOffersTheStartForTheFee) {
    game.Tap("Quick");
    Memory::ModCash = 1499;
    game.Expect("Not Enough Cash");
    EXPECT_FALSE(game.FindButton("StartButton"));
    Memory::ModCash = 1500;
    game.Frame();
    EXPECT_TRUE(game.FindButton("StartButton"));
    // The runner-up's five digits begin sooner than the other amounts, to stay inside the panel.
    const auto amounts = Drawn("BodyText");
    const auto runnerUp = std::ranges::find_if(
        amounts, [](const Widget* label) { return label->text.find("$10000 Cash") != std::string::npos; });
    ASSERT_NE(runnerUp, amounts.end());
    EXPECT_FLOAT_EQ((*runnerUp)->rect.x, 0.11f * static_cast<float>(Screen::Width()));

    Header::ClassIndex = 7;
    EXPECT_TRUE(Drawn("StartButton").empty());
    EXPECT_FALSE(game.Shows("Entry Fee"));
    EXPECT_TRUE(game.Shows("Choose Your Class"));
}

TEST_F(CareerPages, TheLadderFillsItsRoundsAndNamesTheOutcome) {
    game.Tap("StartButton");
    game.Expect("1st Round $75 Dollars to Win!");
    const std::vector<std::string> first = LadderNames();
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 16u);

    // Out in the first round: every round is filled in, and the player's slots go to whoever beat him.
    Memory::RoundNumber = 2;
    MenuDriver::UpdateGameSubScreen("TournamentLose");
    const std::vector<std::string> lost = LadderNames();
    EXPECT_EQ(lost.size(), 16u + 8 + 4 + 2);
    EXPECT_EQ(std::ranges::count(lost, Memory::UserName), 1);
    EXPECT_EQ(std::ranges::count(lost, Memory::Round1[0]), 2);
    EXPECT_TRUE(game.Shows(fmt::format("You Lost Round 1\n{} Wins Tournament", Memory::Round3[0])));
    game.Expect("... You Lost ...");

    // No round yet: no ladder, an empty message under the trophy, and a panel that still draws.
    Memory::RoundNumber = 0;
    MenuDriver::UpdateGameSubScreen("StreetTournament");
    EXPECT_TRUE(LadderNames().empty());
    EXPECT_EQ(Drawn("Trophy").size(), 1u);
    game.Expect("!!! Final Round !!!");
}

}  // namespace
}  // namespace kestrune
