#include "header/CareerLadder.h"

#include <fmt/format.h>
#include <span>

#include "core/LangResolver.h"
#include "header/Header.h"
#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "platform/text/RichText.h"
#include "race/modes/CareerClasses.h"
#include "race/scene/CareerPrizes.h"

namespace kestrune {
namespace {

/// One round's column on each side. Its lines are corners, turning down and up by turns.
struct LadderRound {
    PerLane<float> nameX;
    std::vector<float> nameYs;
    PerLane<float> lineX;
    std::vector<std::pair<float, float>> lines;  ///< top and height
};

const LadderRound Rounds[] = {
    {{0.005f, 0.635f},
     {0.065f, 0.125f, 0.195f, 0.255f, 0.325f, 0.385f, 0.455f, 0.515f},
     {0.01f, 0.63f},
     {{0.145f, 0.05f},
      {0.155f, 0.05f},
      {0.275f, 0.05f},
      {0.285f, 0.05f},
      {0.405f, 0.05f},
      {0.415f, 0.05f},
      {0.535f, 0.05f},
      {0.545f, 0.05f}}},
    {{0.11f, 0.53f},
     {0.095f, 0.225f, 0.355f, 0.485f},
     {0.11f, 0.53f},
     {{0.175f, 0.08f}, {0.255f, 0.05f}, {0.435f, 0.08f}, {0.515f, 0.05f}}},
    {{0.21f, 0.43f}, {0.16f, 0.42f}, {0.21f, 0.43f}, {{0.24f, 0.14f}, {0.36f, 0.14f}}},
};

constexpr const char* RoundNames[] = {"1st Round", "2nd Round", "Semi Final", "Final Round"};

bool Lost() { return Memory::GameSubScreen == "TournamentLose"; }
/// The first round stands from the start; a lost ladder is filled in to its end.
bool Shows(int round) { return round == 1 ? Memory::RoundNumber >= 1 : round <= Memory::RoundNumber || Lost(); }
std::string PlayerName() { return EscapeTags(Memory::UserName); }

/// Slot 0 is the player's, until he is out; then it goes to whoever he met or would have met in the round before.
std::string NameAt(int round, int slot) {
    if (slot > 0) return CareerDriver(round, slot - 1);
    return Lost() && round > 1 && Memory::RoundNumber <= round ? CareerDriver(round - 1) : PlayerName();
}

void DrawName(Gui& gui, float x, float y, int round, int slot) {
    gui.Label(At(x, y, 0.1f, 0.12f), "TournamentText", NameAt(round, slot));
}

void DrawLine(Gui& gui, const LadderRound& layout, Lane side, int line) {
    const auto [y, height] = layout.lines[line];
    const bool down = line % 2 == 0;
    const char* style =
        side == Lane::Left ? (down ? "TournamentTL" : "TournamentBL") : (down ? "TournamentTR" : "TournamentBR");
    gui.Label(At(layout.lineX[side], y, 0.1f, height), style);
}

/// The first round's names, each with the line under it, and every line of the rounds after.
void DrawBracket(Gui& gui) {
    const LadderRound& first = Rounds[0];
    int slot = 0;
    for (Lane side : BothLanes) {
        for (int i = 0; i < std::ssize(first.nameYs); ++i) {
            DrawName(gui, first.nameX[side], first.nameYs[i], 1, slot++);
            DrawLine(gui, first, side, i);
        }
    }
    for (const LadderRound& later : std::span(Rounds).subspan(1))
        for (Lane side : BothLanes)
            for (int i = 0; i < std::ssize(later.lines); ++i) DrawLine(gui, later, side, i);
    gui.Label(At(0.31f, 0.32f, 0.1f, 0.14f), "HorizontalLine");
    gui.Label(At(0.33f, 0.42f, 0.1f, 0.14f), "HorizontalLine");
}

/// The names that reached `round`, from the second on.
void DrawWinners(Gui& gui, int round) {
    if (round == CareerRounds) {
        DrawName(gui, 0.31f, 0.24f, round, 0);
        DrawName(gui, 0.33f, 0.34f, round, 1);
        return;
    }
    int slot = 0;
    const LadderRound& layout = Rounds[round - 1];
    for (Lane side : BothLanes)
        for (float y : layout.nameYs) DrawName(gui, layout.nameX[side], y, round, slot++);
}

std::string Green(std::string_view text) { return Colored("green", text); }

/// What the player races for in `round`: nothing outside the four rounds or the six classes.
std::string PrizeText(int round) {
    const int prize = CareerPrize(Header::ClassIndex, round);
    if (round < 1 || round > CareerRounds || prize == 0) return "";
    const std::string amount = prize < 10000 ? std::to_string(prize) : FormatGrouped(prize);
    return Tr(fmt::format("{} ${} Dollars to Win!", RoundNames[round - 1], amount));
}

/// The pairing of the last round shown, none before the first.
std::string MatchupText(int round) {
    return round >= 1 ? fmt::format("{} vs {}\n", PlayerName(), CareerDriver(round)) : "";
}

void DrawOutcome(Gui& gui) {
    const int round = Memory::RoundNumber;
    const auto message = [&gui](const std::string& text) {
        gui.Label(At(0.33f, 0.065f, 0.08f, 0.15f), "BodyText", text);
    };
    const auto crown = [&gui](const std::string& text) {
        gui.Label(At(0.215f, 0.465f, 0.31f, 0.195f), "Winner");
        gui.Label(At(0.24f, 0.5525f, 0.26f, 0.1f), "BodyText", text);
    };

    gui.StyleOf("BodyText").alignment = Anchor::MiddleCenter;
    if (Lost()) {
        const std::string champion = CareerDriver(round == 2 || round == 4 ? 3 : CareerRounds);
        message(fmt::format("{}{}\n{}{}", Tr("You Lost Round "), round - 1, champion, Tr(" Wins Tournament")));
        crown(Green(champion + "!"));
    } else if (round > CareerRounds) {
        message(Green("You Win!!!\n" + PrizeText(round)));
        crown(PlayerName() + "!");
    } else {
        message(Green(MatchupText(round) + PrizeText(round)));
        gui.Label(At(0.33f, 0.47f, 0.08f, 0.15f), "Trophy");
    }
    gui.StyleOf("BodyText").alignment = Anchor::MiddleLeft;
}

}  // namespace

void DrawCareerLadder(Gui& gui) {
    if (Shows(1)) DrawBracket(gui);
    for (int round = 2; round <= CareerRounds; ++round)
        if (Shows(round)) DrawWinners(gui, round);
    DrawOutcome(gui);
}

}  // namespace kestrune
