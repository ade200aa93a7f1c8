// The sixteen-seat ladder beside a round page.
#include "core/LangResolver.h"
#include "header/Header.h"
#include "platform/base/Strings.h"
#include "platform/text/RichText.h"
#include "race/modes/RacePanel.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {
namespace {

constexpr size_t NameLength = 12;

/// One of the ladder's eight columns. They share `Memory::OffsetLeft` between them, in sevenths.
struct LadderColumn {
    float x;
    int sevenths;

    Rect Cell(float y, float height) const {
        Rect cell = At(x, y + 0.05f, 0.1f, height).Moved(static_cast<float>(sevenths * Memory::OffsetLeft / 7), 0);
        cell.width -= static_cast<float>(Memory::OffsetLeft / 7);
        return cell;
    }
};

/// The left or the right half of the ladder.
struct Half {
    std::array<int, 8> firstRound;          ///< its slots from the top; neighbours race each other
    float numberX, nameX;                   ///< of the first round
    std::array<LadderColumn, 4> columns;    ///< rounds 1 to 4
    std::string_view upperLine, lowerLine;  ///< the styles that join a pair
    float finalistY, finalLineY;
};

// clang-format off
constexpr Half Halves[] = {
    {{1, 16,  9, 8, 5, 12, 13, 4}, 0.185f, 0.243f, {{{0.245f, 7}, {0.345f, 6}, {0.445f, 5}, {0.545f, 4}}},
     "TournamentTL", "TournamentBL", 0.24f, 0.32f},
    {{2, 15, 10, 7, 6, 11, 14, 3}, 0.925f, 0.867f, {{{0.865f, 0}, {0.765f, 1}, {0.665f, 2}, {0.565f, 3}}},
     "TournamentTR", "TournamentBR", 0.34f, 0.42f},
};
// clang-format on

std::string Green(std::string_view text) { return Colored("green", text); }

/// Empty for a slot that nobody holds.
std::string ShownName(const RoundPlacements& placements, int round, int slot) {
    if (std::ssize(placements) < round || !placements[round - 1].contains(slot)) return {};
    const std::string& name = placements[round - 1].at(slot);
    const std::string shown = EscapeTags(FirstCharacters(name, NameLength));
    return name == Memory::UserName ? Green(shown) : shown;
}

void DrawFirstRound(Gui& gui, const Half& half, const RoundPlacements& placements) {
    const LadderColumn& lines = half.columns[0];
    for (int row = 0; const int slot : half.firstRound) {
        const bool lower = row % 2;
        const float pairY = 0.13f * static_cast<float>(row++ / 2);
        const float y = pairY + (lower ? 0.125f : 0.065f);
        gui.Label(LadderColumn{half.numberX, lines.sevenths}.Cell(y, 0.12f), "TournamentText", std::to_string(slot));
        gui.Label(LadderColumn{half.nameX, lines.sevenths}.Cell(y, 0.12f), "TournamentText",
                  ShownName(placements, 1, slot));
        gui.Label(lines.Cell(pairY + (lower ? 0.155f : 0.145f), 0.05f), lower ? half.lowerLine : half.upperLine);
    }
}

/// The lines that lead from round `round` - 1 to round `round`.
void DrawLines(Gui& gui, const Half& half, int round) {
    const LadderColumn& column = half.columns[round - 1];
    if (round == FinalRound) return gui.Label(column.Cell(half.finalLineY, 0.14f), "HorizontalLine");
    if (round == SemiFinalRound) {
        gui.Label(column.Cell(0.24f, 0.14f), half.upperLine);
        return gui.Label(column.Cell(0.36f, 0.14f), half.lowerLine);
    }
    for (const float y : {0.175f, 0.435f}) {
        gui.Label(column.Cell(y, 0.08f), half.upperLine);
        gui.Label(column.Cell(y + 0.08f, 0.05f), half.lowerLine);
    }
}

/// The half's slots of `round` from the top: those of the winners of the pairs of the round before.
std::vector<int> SlotsOf(const Half& half, int round) {
    std::vector<int> slots(half.firstRound.begin(), half.firstRound.end());
    for (int before = 1; before < round; ++before) {
        for (size_t row = 0; row < slots.size() / 2; ++row) slots[row] = WinnersSlot(before, slots[2 * row]);
        slots.resize(slots.size() / 2);
    }
    return slots;
}

/// Each name stands level with the pair that it has won.
void DrawNames(Gui& gui, const Half& half, int round, const RoundPlacements& placements) {
    const float topY[] = {0.095f, 0.16f, half.finalistY};
    const std::vector<int> slots = SlotsOf(half, round);
    for (size_t row = 0; row < slots.size(); ++row) {
        Rect cell = half.columns[round - 1].Cell(topY[round - 2] + 0.52f * row / slots.size(), 0.12f);
        cell.width = 0.1f * ScreenSize().x;
        gui.Label(cell, "TournamentText", ShownName(placements, round, slots[row]));
    }
}

void DrawWinnerArea(Gui& gui, const std::string& champion) {
    gui.Label(At(0.565f, 0.15f, 0.08f, 0.15f).Moved(static_cast<float>(Memory::OffsetLeft / 2), 0), "Trophy");
    gui.StyleOf("BodyText").alignment = Anchor::MiddleCenter;
    if (!champion.empty()) {
        gui.Label(At(0.45f, 0.535f, 0.31f, 0.195f), "Winner");
        gui.Label(At(0.475f, 0.6225f, 0.26f, 0.1f), "BodyText", Green(champion + "!"));
    } else if (!Header::TournamentMessage.empty()) {
        gui.Label(At(0.475f, 0.65f, 0.26f, 0.1f), "BodyText", Green(Header::TournamentMessage));
    }
    gui.StyleOf("BodyText").alignment = Anchor::MiddleLeft;
}

/// The lines come before the names of the later rounds, which lie on top of them.
void DrawTournamentBracket(Gui& gui, const RoundPlacements& placements) {
    for (const Half& half : Halves) DrawFirstRound(gui, half, placements);
    for (int round = 2; round <= FinalRound; ++round)
        for (const Half& half : Halves) DrawLines(gui, half, round);
    for (int round = 2; round <= FinalRound; ++round)
        for (const Half& half : Halves) DrawNames(gui, half, round, placements);
    DrawWinnerArea(gui, ShownName(placements, ChampionRound, 1));
}

/// Longer than its box is wide, the notice takes two lines there.
void DrawCooldownNotice(Gui& gui) {
    Style& body = gui.StyleOf("BodyText");
    const bool wraps = std::exchange(body.wrap, true);
    gui.Label(At(0.61f, 0.05f, 0.2f, 0.12f), "BodyText", Tr("*** 3 Minute Cooldown Between Rounds!!! ***"));
    body.wrap = wraps;
}

/// The long titles begin further left.
float TitleX(const TournamentClass& entry) {
    if (entry.key == "ODR") return 0.233f;
    if (entry.key == "OPM") return 0.25f;
    return IsOneOf(entry.key, {"IPM", "RvW"}) ? 0.255f : 0.27f;
}

}  // namespace

bool Header::DrawBracketPage(Gui& gui) {
    const std::string& mode = Memory::GameSubScreen;
    if (!Options::IsTournamentRound(mode) || Memory::GetTournamentKey(mode).empty()) return false;
    if (IsOneOf(Memory::GameScreen, {"TimeTicket", "TimeTicketBasicGameScreen"})) return false;

    gui.SetFontSizes({{"BodyText", 22}, {"TournamentText", 20}});
    gui.Label(BesidePanel(0.224f, 0.075f, 0.764f, 0.66f), "Border");
    gui.Label(BesidePanel(0.234f, 0.085f, 0.744f, 0.64f), "Checkered");
    const TournamentClass* official = TournamentClassOf(mode);
    if (official) gui.Label(AtPanel(TitleX(*official), 0.05f, 0.2f, 0.12f), "BodyText", Tr(official->listed.title));
    DrawCooldownNotice(gui);
    DrawTournamentBracket(gui, SeriesOfRound(mode).roundPlacements);
    if (!official) DrawTournamentInfoPopUpDialog(gui);
    return true;
}

}  // namespace kestrune
