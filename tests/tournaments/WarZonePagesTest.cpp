/*
 * Drives the tournament screens of a running game and reads back the widgets that they draw. The
 * fixture signs up an account and opens the War Zone page; tests then change shared state in
 * Memory and MainMenu, or replace the backend's answers, and compare texts picked by style name.
 * State set by hand shows only after a frame has run, and a later poll may replace it, so the
 * checks follow directly on the frame. Expected lists depend on the screen order of the widgets as
 * well as on their wording.
 */
#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Style.h"
#include "support/GameTest.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {
namespace {

class WarZonePages : public GameTest {
protected:
    void SetUp() override {
        CreateAccount();
        game.Tap("WAR ZONE");
    }

    /// In the style that begins so, from the top; those of one row from the left.
    std::vector<std::string> Texts(std::string_view style) {
        // The pair compares the height first and the left edge second, which gives reading order.
        // The style is matched as a prefix, so "Top10" also collects widgets styled "Top10-Green";
        // ask for the longer name where both could be on the page.
        auto widgets = game.VisibleWidgets();
        std::ranges::stable_sort(widgets, {}, [](auto* w) { return std::pair(w->ScreenRect().y, w->ScreenRect().x); });
        std::vector<std::string> texts;
        for (const Widget* widget : widgets)
            if (widget->style && widget->style->name.starts_with(style)) texts.push_back(widget->text);
        return texts;
    }

    /// Shown at once, and until the next poll.
    void ShowStatus(const std::string& status) {
        Memory::RaceStatus = status;
        game.Frame();
    }
};

using Lines = std::vector<std::string>;

TEST_F(WarZonePages, OfferWhatIsRunningToTheCarsThatMayEnter) {
    // Set at the server and not in Memory, so this one status reaches the page through the game's
    // own polling. That is why the next line allows 20 for it to appear.
    Admin().ForceTournamentStatus("x275OPMQualifying");
    game.Expect("Qualify - x275", 20);
    EXPECT_EQ(Texts("Top10-Green"), (Lines{"8:05 pm - x275 Qualifying", "8:05 pm - Outlaw Pro Mod Qualifying"}));
    // The slot's label refuses this car. Tapping it must lead nowhere, so the sub-screen stays
    // empty.
    game.Tap("Pro Mods Only");
    EXPECT_EQ(Memory::GameSubScreen, "");

    // Finds the lowest body id that the predicate accepts, counting up from 1. It does not end if
    // no id is accepted.
    const auto body = [](bool (*isOfKind)(int)) {
        int id = 1;
        while (!isOfKind(id)) ++id;
        return id;
    };
    // Each row holds only the slots between the fixed "Standings" and "Enter" buttons, which the
    // loop adds. The status names two classes and each gets its slot in that order: with
    // "USRvWQualifying" a pro mod is refused by the first and may qualify in the second. Once
    // qualifying has finished no slot is left.
    const struct {
        const char* status;
        int body;
        Lines slots;
    } cases[] = {
        {"x275OPMRace", body(Memory::IsSteelBody), {"Race - x275", "Pro Mod Only"}},
        {"USRvWQualifying", body(Memory::IsProMod), {"No Pro Mods", "Qualify - RvW"}},
        {"IndexODRRace", body(Memory::IsRoadster), {"Race - Index", "No Roadsters"}},
        {"BracketNTRace", body(Memory::IsFDragster), {"Race - Bracket", "No Dragsters"}},
        {"QualifyingFinished", body(Memory::IsSteelBody), {}},
    };
    // Taken by value, because the loop extends slots while the table itself is const.
    for (auto [status, id, slots] : cases) {
        Memory::VehicleID = Build::Body.With(Memory::VehicleID, id);
        ShowStatus(status);
        slots.insert(slots.begin(), "Standings");
        slots.push_back("Enter");
        EXPECT_EQ(Texts("PartsButton"), slots) << status;
    }
}

// The schedule, its news and the payouts stand on the backdrop: only the two boxes at the side are framed.
TEST_F(WarZonePages, FrameOnlyTheSideBoxes) {
    // Waits until the page is there. Without it the next check would also pass on a page that has
    // drawn nothing yet.
    game.Expect("Gold Payouts");
    EXPECT_TRUE(Texts("Border").empty());
    EXPECT_EQ(Texts("BasicButton").size(), 2u);
}

TEST_F(WarZonePages, SayOnlyWhyThereIsNoScheduleYet) {
    const struct {
        const char* status;
        int loggedIn;
        const char* line;
    } cases[] = {
        {"Off", 1, "Currently No Tournaments Scheduled... Stay Tuned For Updates!"},
        {"Loading", 1, "Tournament Schedule Loading..."},
        {"Loading", 0, "Not Logged In"},
    };
    for (const auto& [status, loggedIn, line] : cases) {
        Memory::LoggedIn = loggedIn;
        ShowStatus(status);
        // The whole list is compared, so a second news line beside the reason fails too.
        EXPECT_EQ(Texts("News"), Lines{line}) << status;
        EXPECT_EQ(Texts("PartsButton"), Lines{}) << status;
    }
    // The last row of the table left the player logged out, which would decide the text of the
    // next status.
    Memory::LoggedIn = 1;
    ShowStatus("QualifyingFinished");
    EXPECT_TRUE(game.Shows("*** Qualifying Finished... Calculating Ladder. First Round on Stand By!!! ***"));
    EXPECT_EQ(Texts("Top10-Green"), Lines{});
}

TEST_F(WarZonePages, LeaveAnOutdatedGameOnlyTheHourlyBracket) {
    // The game's version is not accepted for the scheduled tournaments. Both class slots then ask
    // for an update, while the hourly race, whose status is "BracketRace" without "NT", can still
    // be entered.
    Memory::IsTournamentAuthorized = false;
    ShowStatus("BracketNTQualifying");
    EXPECT_EQ(Texts("PartsButton"), (Lines{"Standings", "UPDATE TO RACE", "UPDATE TO RACE"}));
    ShowStatus("BracketRace");
    EXPECT_EQ(Texts("Top10-Green"), Lines{"Hourly - Bracket Eliminations"});
    game.Tap("Race - Bracket");
    EXPECT_EQ(Memory::GameSubScreen, "Bracket Race");
}

TEST_F(WarZonePages, LookUpTheTournamentsOnceWhileTheAnswerIsAwaited) {
    int lookups = 0;
    // Counts the lookups and returns an empty optional, so it supplies no answer of its own.
    OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
        lookups += request.call == "ListMemberships";
        return {};
    };
    // The second call follows straight on the first, while the loading flag is still up. It must
    // join the pending lookup, which the count of 1 below confirms.
    OpenCustomTournaments();
    OpenCustomTournaments();
    game.Expect("Host A Tournament");
    EXPECT_EQ(lookups, 1);
    EXPECT_FALSE(MainMenu::isLoadingCustomWarzone);
}

TEST_F(WarZonePages, OpenTheFirstCustomTournamentThatThePlayerBelongsTo) {
    // Makes the server answer the membership lookup with the given groups, opens the page and
    // waits until the answer has been used. The inner lambda copies groups because it stays
    // installed after this one has returned; a reference would dangle.
    const auto answer = [&](std::vector<Backend::Membership> groups) {
        OwnServer().intercept = [groups](const Backend::Request& request) -> std::optional<Backend::Answer> {
            if (request.call != "ListMemberships") return {};
            return Backend::Answer{.result = groups};
        };
        OpenCustomTournaments();
        game.WaitFor("no answer", [] { return !MainMenu::isLoadingCustomWarzone; });
        game.Frame();
    };
    // None of these names opens a tournament: the official race is passed over, "Cup1C" does not
    // begin with digits and "12C" has too few of them. The general custom page opens instead.
    // Below, "0042CFriday Cup" with four digits and a C does count.
    answer({{"OfficialBracketRace", {"o1", "group"}}, {"Cup1C", {"x1", "group"}}, {"12C", {"x2", "group"}}});
    EXPECT_EQ(Memory::GameScreen, "RaceCustomWarzone");

    // Goes back to the schedule first, so that the second answer starts from there and not from
    // the page that the first one opened.
    Play("tap \"Tournaments\"\nexpect \"Series 1 - Run Order\"");
    answer({{"OfficialBracketRace", {"o1", "group"}},
            {"0042CFriday Cup", {"c1", "group"}},
            {"0043CLater", {"c2", "group"}}});
    EXPECT_EQ(Memory::GameSubScreen, "Custom Race");
    // An assertion that ends the test, since the next line dereferences the pointer.
    ASSERT_TRUE(Memory::customTournament);
    EXPECT_EQ(Memory::customTournament->id, "c1");
}

TEST_F(WarZonePages, ListThePointsUnderCleanedNames) {
    // The accented letter is dropped and the rest cut to 13 characters: "Renée ABCDEFGHIJKL"
    // becomes "Rene ABCDEFGHIJKL" and then "Rene ABCDEFGH". The escape takes exactly four hex
    // digits, so the e after it is a letter of the name.
    MainMenu::NXPoints = {{"Ren\u00e9e ABCDEFGHIJKL", 1234567}};
    MainMenu::RvWPoints = {{"Bo", 400}};
    game.Tap("Standings");
    EXPECT_EQ(Texts("Heading"), (Lines{"World Championship Points", "Series Ends Every Sunday 7pm EST", "Bracket",
                                       "Index", "x275", "N/X", "U/S"}));
    EXPECT_EQ(Texts("Top10"), Lines{"Rene ABCDEFGH"});
    EXPECT_TRUE(game.Shows("1234567"));
    game.Tap("RightArrow");
    EXPECT_EQ(Texts("Heading"), (Lines{"World Championship Points", "Series Ends Every Sunday 7pm EST", "N/T", "ODR",
                                       "OPM", "IPM", "RvW"}));
    EXPECT_EQ(Texts("BasicButton").size(), 5u);
    EXPECT_TRUE(game.Shows("1/8 Mile Radial vs World"));
    EXPECT_EQ(Texts("Top10"), Lines{"Bo"});
    // There are two pages of five classes, and the arrow on the second leads round to the first.
    game.Tap("RightArrow");
    EXPECT_EQ(Memory::GameSubScreen, "Points1");
}

TEST_F(WarZonePages, ShowTheLiveQualifyingListThatTheClassRanksBy) {
    // Index and Bracket pages read the left list, the other classes the right one. The list is
    // written only after the wait, or the leaderboard's answer could overwrite it.
    const auto show = [&](const std::string& page, MainMenu::Standings list) {
        MenuDriver::ActivateRacing(page);
        game.Wait(1);  // the page's first read of the leaderboard has been answered
        (page.starts_with("Index") || page.starts_with("Bracket") ? MainMenu::QualifyLeftPlacement
                                                                  : MainMenu::QualifyRightPlacement) = list;
        game.Frame();
    };
    // A score is 2,000,000 less the time in ten-thousandths of a second: 1,930,000 leaves 70,000,
    // shown as 7.0000. Quick's 1,941,000 would be 5.9000, and he is left out of the list. The
    // others keep the order in which they came.
    show("Index Qualifying", {{"Six", 1'935'000}, {"Quick", 1'941'000}, {"Seven", 1'930'000}});
    EXPECT_EQ(Texts("Top10"), (Lines{"Six", "Seven"}));
    EXPECT_TRUE(game.Shows("7.0000"));
    EXPECT_FALSE(game.Shows("5.9000"));

    // Here 1,998,765 leaves 1,235, shown as 0.1235. A score above 2,000,000 would give a negative
    // result and is shown as a foul.
    show("Bracket Qualifying", {{"Foul", 2'000'500}, {"Ren\u00e9e", 1'998'765}});
    EXPECT_EQ(Texts("Top10"), (Lines{"Foul", "Rene"}));
    EXPECT_TRUE(game.Shows("FOUL"));
    EXPECT_TRUE(game.Shows("0.1235"));

    // The third racer's name equals the player's once it is cleaned. Two times must be hidden and
    // only 5.0000, from 1,950,000, be shown, so the player's own row has to be found by the raw
    // name and not by the displayed one.
    const std::string mine = Memory::UserName;
    show("No Time Qualifying",
         {{"ABCDEFGHIJKLMNOPQRSTUV", 1'900'000}, {mine, 1'950'000}, {mine + "\u00e9", 1'960'000}});
    EXPECT_EQ(Texts("Top10"), (Lines{"ABCDEFGHIJKLMNOPQR", mine, mine}));
    EXPECT_EQ(std::ranges::count(game.VisibleWidgets(), "<Hidden>", &Widget::text), 2);
    EXPECT_TRUE(game.Shows("5.0000"));

    Memory::GameScreen = "TimeTicket";
    game.Frame();
    EXPECT_FALSE(game.Shows("Live Qualifying!"));
}

TEST_F(WarZonePages, TranslateTheLeftPointsColumnOnlyForTheOldestClasses) {
    // The table is static and outlives the test, so it is put back at the end. Keep to EXPECT in
    // between: a failing ASSERT would return before the last line and leave the German words to
    // later tests.
    const auto saved = LangResolver::lang;
    LangResolver::lang[" Points"] = " Punkte";
    LangResolver::lang[" Point"] = " Punkt";
    MenuDriver::ActivateRacing("ODR Qualifying");
    game.Frame();
    // Both words have a translation, yet the 16 stays English on this page while 8 and 1 are
    // translated. The Bracket page below translates the 16 as well.
    EXPECT_TRUE(game.Shows("16 Points") && game.Shows("8 Punkte") && game.Shows("1 Punkt"));
    MenuDriver::ActivateRacing("Bracket Qualifying");
    game.Frame();
    EXPECT_TRUE(game.Shows("16 Punkte") && !game.Shows("16 Points"));
    LangResolver::lang = saved;
}

TEST_F(WarZonePages, StepBackUnderTheTimeSlipsSaveTheBracketAndIndexRoundsUnderTheSecond) {
    // An empty list means that the page has stepped back and shows no title. The last row checks
    // that the title does appear under "Profile", so that the empty rows are not explained by a
    // page without one.
    const struct {
        const char* page;
        const char* screen;
        Lines titles;
    } cases[] = {
        {"Bracket Race", "TimeTicketBasicGameScreen", {"Tournament"}},
        {"Index Race", "TimeTicketBasicGameScreen", {"Tournament"}},
        {"Index Race", "TimeTicket", {}},
        {"ODR Race", "TimeTicketBasicGameScreen", {}},
        {"Bracket Qualifying", "TimeTicketBasicGameScreen", {}},
        {"Bracket Qualifying", "Profile", {"Bracket Qualifying"}},
    };
    for (const auto& [page, screen, titles] : cases) {
        MenuDriver::ActivateRacing(page);
        // Set after the page has been activated, so that this is the screen the frame sees.
        Memory::GameScreen = screen;
        game.Frame();
        EXPECT_EQ(Texts("TitleText"), titles) << page << " under " << screen;
    }
}

TEST_F(WarZonePages, PutEachWinnerLevelWithHisPair) {
    MenuDriver::ActivateRacing("ODR Race");
    // One list for each round, holding placements and names. First-round pairs add up to 17, and
    // the winner goes on under the lower number of his pair: 8 and 9 lead to placement 8, so R2b
    // must stand between the rows of 9 and 8. In the same way placement 3 of the second round
    // stands between 14 and 3. The last list holds the champion.
    Memory::rightRoundPlacements = {{{1, "Ace"}, {16, "ABCDEFGHIJKLMNOP"}, {9, "Nine"}, {14, "Fourteen"}},
                                    {{1, "R2a"}, {8, "R2b"}, {3, "R2c"}},
                                    {{1, "R3a"}, {3, "R3b"}},
                                    {{1, "R4a"}, {2, "R4b"}},
                                    {{1, "Champ"}}};
    game.Frame();
    Lines names = Texts("TournamentText");
    // Places without a name have empty widgets. Dropping them leaves the seeds and the filled
    // places in reading order, with long names cut to 12 letters.
    std::erase(names, "");
    EXPECT_EQ(fmt::to_string(fmt::join(names, " ")),
              "1 <color=green>Ace</color> 2 R2a 16 ABCDEFGHIJKL 15 R3a 9 Nine 10 R2b R4a 8 7 5 6 R4b 12 11 R3b 13 "
              "Fourteen 14 R2c 4 3");
    EXPECT_TRUE(game.Shows("Champ!"));
    EXPECT_TRUE(game.Shows("Outlaw Drag Radial"));
}

TEST_F(WarZonePages, TellOfThePauseBetweenRoundsInTheBoxBesideTheTitle) {
    MenuDriver::ActivateRacing("ODR Race");
    game.Frame();
    // Kept in a variable because the iterator found below points into it.
    const auto widgets = game.VisibleWidgets();
    const auto notice = std::ranges::find(widgets, "*** 3 Minute Cooldown Between Rounds!!! ***", &Widget::text);
    ASSERT_NE(notice, widgets.end());
    EXPECT_EQ((*notice)->style->name, "BodyText");
    const Rect area = (*notice)->ScreenRect();
    const Vec2 screen = ScreenSize();
    // Position and size are compared as fractions of the screen, so the check does not depend on
    // the resolution.
    EXPECT_NEAR(area.x / screen.x, 0.61f, 0.001f);
    EXPECT_NEAR(area.y / screen.y, 0.05f, 0.001f);
    EXPECT_NEAR(area.width / screen.x, 0.2f, 0.001f);
    EXPECT_NEAR(area.height / screen.y, 0.12f, 0.001f);
    EXPECT_TRUE((*notice)->format.wrap) << "it takes two lines there";
    EXPECT_FALSE((*notice)->style->wrap) << "the style is shared with the rest of the page and the next screens";
}

TEST_F(WarZonePages, FlashABadgeThatLeadsACompetitorBackToHisRound) {
    MenuDriver::ActivateMain("GarageMyCar");
    game.Wait(0.5);
    EXPECT_EQ(Texts("TitleRed").size(), 1u);

    MainMenu::isRightTournamentCompetitor = Memory::ActivateCustomTournamentStatusHeader = true;
    Memory::rightTournamentRoundNumber = 3;
    ShowStatus("IndexODRRace");
    // The badge's name ends in a colour suffix that changes as it flashes. The expression asks for
    // the one that buttonToUse does not hold at this moment.
    game.Tap("ODRTournamentRound3" + std::string(Header::buttonToUse == "-G" ? "-Y" : "-G"));
    EXPECT_EQ(Memory::GameScreen, "Profile");
    EXPECT_EQ(Memory::GameSubScreen, "ODR Race");

    // Creates the statistic, which may not exist yet, and marks the player as out. The badge must
    // then give way to the general tournament button.
    Memory::rightTournamentStatistic.emplace().SetEliminated(true);
    game.Frame();
    EXPECT_TRUE(game.FindButton("CustomTournamentFilling"));
}

}  // namespace
}  // namespace kestrune
