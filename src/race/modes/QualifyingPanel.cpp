// Beside a class's qualifying page: the live list, and what the class's tournament is run for.
#include "core/LangResolver.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/text/RichText.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "race/timing/Options.h"
#include "tournaments/ladder/Boards.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {
namespace {

constexpr float RowPitch = 0.035f;
constexpr float LineHeight = 0.12f;
constexpr size_t LongestRightName = 18;

/// What a class ranks its qualifiers by.
struct Ranking {
    std::string_view measure;
    float leastTime;  ///< seconds; a quicker entry is not listed
};

// The bracket's limit lets negative times through, so its fouls are listed. The other classes drop
// them along with times below 6 or 3 seconds.
Ranking RankingOf(const TournamentClass& entry) {
    if (entry.key == "Bracket") return {"Quickest Reaction Times", std::numeric_limits<float>::lowest()};
    if (entry.key == "Index") return {"ET of 6.0 Index and above", 6};
    return {"Quickest Elapsed Times", 3};
}

/// A score counts down from two million in ten-thousandths of a second.
float SecondsOfScore(std::uint32_t score) { return (2'000'000 - static_cast<float>(score)) / 10'000; }

std::string CleanName(std::string name, TournamentSeries series) {
    // Keeps printable ASCII alone, so a line feed in a name cannot spill into other rows. Bytes of
    // accented letters go too, whether `char` is signed or not.
    std::erase_if(name, [](char letter) { return letter < ' ' || letter > '~'; });
    // The cut comes before the escaping, which turns each "<" into eight characters; cutting
    // afterwards could split an inserted tag and would count characters that nobody sees.
    return EscapeTags(series == TournamentSeries::right ? name.substr(0, LongestRightName) : name);
}

std::string TimeText(const TournamentClass& entry, const std::string& name, float seconds) {
    // In this class players see their own time only. The placeholder matches no tag, so the rich
    // text parser leaves it as it is written.
    if (entry.key == "NT" && name != Memory::UserName) return "<Hidden>";
    return seconds < 0 ? Tr("FOUL") : Format(seconds, "0.0000");
}

/// Reaches the screen's right margin whatever the left offset.
Rect ToRightMargin(float x, float y, float width, float height) {
    Rect rect = AtPanel(x, y, width, height);
    rect.width -= Memory::OffsetLeft;
    return rect;
}

void DrawList(Gui& gui, const TournamentClass& entry) {
    gui.Label(At(0.22f, 0.09f, 0.2f, LineHeight).Moved(Memory::OffsetLeft / 2, 0), "MainTitle", Tr("Live Qualifying!"));
    gui.Label(AtPanel(0.244f, 0.1456f, 0.235f, 0.04f), "HorizontalLine");
    for (int rank = 1; rank <= LadderSeats; ++rank)
        gui.Label(AtPanel(0.21f, 0.08f + rank * RowPitch, 0.1f, LineHeight), "News", fmt::format("{}.", rank));

    // The boxes of the numbers are taller than those of the names, so they begin higher: the first
    // number's runs from 0.115 to 0.235 and the first name's from 0.15 to 0.2, both with their
    // middle at 0.175.
    float y = 0.15f;
    for (const auto& [name, score] : QualifyingBoard(entry.series)) {
        // A score of 1,940,000 stands for 6 seconds. One above two million gives a negative time,
        // which is shown as a foul.
        const float seconds = SecondsOfScore(score);
        // A skipped entry does not move `y`, so the list closes up and the numbers at the left
        // count the entries that are shown.
        if (seconds < RankingOf(entry).leastTime) continue;
        gui.Label(AtPanel(0.275f, y, 0.15f, 0.05f), "Top10", CleanName(name, entry.series));
        // Takes the name as stored, because it is compared with the player's own; the cleaned one
        // may be shortened or escaped.
        gui.Label(AtPanel(0.375f, y, 0.15f, 0.05f), "News", TimeText(entry, name, seconds));
        y += RowPitch;
    }
}

void DrawHeading(Gui& gui, float x, float y, float width, std::string_view title) {
    gui.Label(At(x, y, width, LineHeight), "MainTitle", Tr(title));
    gui.Label(At(x, y + 0.0556f, width, 0.04f), "HorizontalLine");
}

// Each line is translated as a whole, so text that a caller has formatted is looked up with its
// numbers in it. `std::exchange` hands over the present `y` and moves it on by a row.
void DrawLines(Gui& gui, float x, float y, float width, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        gui.Label(At(x, std::exchange(y, y + RowPitch), width, LineHeight), "News", Tr(line));
}

void DrawQualifyingPoints(Gui& gui, const TournamentClass& entry) {
    constexpr int Rows = LadderSeats / 2;
    // The left column's suffix is in the player's language on the bracket and index pages alone.
    const std::string leftSuffix = IsOneOf(entry.key, {"Bracket", "Index"}) ? Tr(" Points") : " Points";
    DrawHeading(gui, 0.6f, 0.09f, 0.22f, "Qualifying Points");
    for (int position = 1; position <= LadderSeats; ++position) {
        // The first position earns as many points as the ladder has seats, and the last earns one.
        const int points = LadderSeats + 1 - position;
        // The first half fills the left column, and the remainder below starts the second half at
        // the top again. This needs an even number of seats; with an odd one the last position
        // would land on the second column's first row.
        const bool first = position <= Rows;
        const auto cell = [&](float x, const std::string& text) {
            gui.Label(At(x, 0.115f + (position - 1) % Rows * RowPitch, 0.1f, LineHeight), "News", text);
        };
        cell(first ? 0.564f : 0.677f, "#");
        cell(first ? 0.58f : 0.695f, fmt::format("{} - ", position));
        // Only the last position has a single point, and it stands in the right column, so this
        // cell needs no left variant.
        if (points == 1) {
            cell(0.731f, "1" + Tr(" Point"));
        } else {
            cell(first ? 0.62f : 0.735f, std::to_string(points) + (first ? leftSuffix : Tr(" Points")));
        }
    }
}

void DrawRewards(Gui& gui, const TournamentClass& entry) {
    DrawHeading(gui, 0.85f, 0.09f, 0.12f, "Race Points");
    DrawLines(gui, 0.83f, 0.115f, 0.16f,
              {"Win - 500 Points", "R/U - 400 Points", "Round 3 - 300 Points", "Round 2 - 200 Points",
               "Round 1 - 100 Points"});

    // `place` counts from 1 at the low end: the win is 5 and reads `prizes[4]`, the quarter-finals
    // are 2. Gold is named alone if there is any; otherwise the cash is shown, even if it is zero.
    const auto payout = [&](std::string_view finish, int place) {
        const Prize prize = entry.prizes[place - 1];
        return prize.gold > 0 ? fmt::format("{} - {} Gold!", finish, prize.gold)
                              : fmt::format("{} - {} Cash!", finish, prize.cash);
    };
    DrawHeading(gui, 0.85f, 0.37f, 0.12f, "Payout");
    DrawLines(gui, 0.83f, 0.395f, 0.16f, {payout("Win", 5), payout("R/U", 4), payout("Semis", 3), payout("Qtrs", 2)});
}

void DrawRules(Gui& gui, const TournamentClass& entry) {
    DrawHeading(gui, 0.6f, 0.475f, 0.22f, fmt::format("Race Rules ({} Mile)", entry.shown.miles));
    DrawLines(gui, 0.55f, 0.5f, 0.32f,
              {"Random Lane Choice", "Five Minutes Between Rounds", "Qualifying 1/2 Hour Before Race"});
    // The measure is put in before the translation, so each ranking makes its own sentence to look
    // up.
    DrawLines(gui, 0.5f, 0.64f, 0.42f,
              {fmt::format("** Qualifying Position Ranked By {} **", RankingOf(entry).measure)});
}

}  // namespace

void RaceMenu::DrawQualifyingPanel(Gui& gui) {
    // The subscreen's name selects the class. One that belongs to no class gives null, which must
    // be ruled out before the drawing functions take the entry by reference.
    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    if (!entry || !Options::IsQualifying() || Memory::GameScreen == "TimeTicket") return;
    gui.Label(ToRightMargin(0.224f, 0.075f, 0.764f, 0.66f), "BasicButton");
    gui.Label(ToRightMargin(0.234f, 0.185f, 0.744f, 0.54f), "Checkered");
    DrawList(gui, *entry);
    DrawQualifyingPoints(gui, *entry);
    DrawRewards(gui, *entry);
    DrawRules(gui, *entry);
}

}  // namespace kestrune
