// The career's choice of class, and the frame that it shares with the ladder.
#include <fmt/format.h>

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "header/CareerLadder.h"
#include "header/Header.h"
#include "platform/gui/Gui.h"
#include "race/modes/CareerClasses.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RaceTexts.h"
#include "race/scene/CareerPrizes.h"
#include "race/timing/Options.h"

namespace kestrune {
namespace {

// A row that leaves out quickAmountX gets its amountX there. Of the prize rows, Runner Up alone
// sets both: 0.115, and 0.11 for the quick class.
struct PrizeRow {
    const char* caption;
    float y;
    float amountX;
    float quickAmountX = amountX;  ///< where the quick class's larger amount begins, to stay inside the panel
};

/// By rounds won - 1.
constexpr PrizeRow PrizeRows[] = {{"1/4 Finals", 0.475f, 0.115f},
                                  {"Semi Final", 0.425f, 0.11f},
                                  {"Runner Up", 0.375f, 0.115f, 0.11f},
                                  {"Winner", 0.325f, 0.095f}};
constexpr int DragRadialClass = 4;  ///< its fee is shown the same in every language
constexpr int QuickClass = 6;

/// Null for a class outside the table, of which nothing is shown.
const CareerClass* ChosenClass() {
    // ClassIndex counts from 1: class 1 is entry 0, and a ClassIndex of 0 becomes -1 and gives
    // null.
    const int index = Header::ClassIndex - 1;
    return index >= 0 && index < std::ssize(CareerClasses) ? &CareerClasses[index] : nullptr;
}

void DrawAmount(Gui& gui, const PrizeRow& row, int cash, bool translated = true) {
    DrawPanelLine(gui, row.y, row.caption);
    // Tr gets the finished text with the number in it, such as "$500 Cash" for 500.
    const std::string amount = fmt::format("${} Cash", cash);
    const float x = Header::ClassIndex == QuickClass ? row.quickAmountX : row.amountX;
    gui.Label(AtPanel(x, row.y, 0.69f, 0.12f), "BodyText",
              "<color=green>" + (translated ? Tr(amount) : amount) + "</color>");
}

// Takes the fee without checking it; the caller offers the start button only when the cash covers
// it. Replacing the sub-screen "Career" by the class's key lets DrawCareerPages turn from the
// choice to the ladder, and round 1 is what makes the ladder's first names show.
void StartTournament(const CareerClass& chosen) {
    Memory::CalculateRounds = true;
    MenuDriver::UpdateGameSubScreen(std::string(chosen.key));
    Memory::SubtractModCash(chosen.fee);
    Memory::RoundNumber = 1;
}

void DrawNotEnoughCash(Gui& gui) {
    const Rect rect = AtPanel(0.042f, 0.645f, 0.14f, 0.075f);
    if (Header::ClassIndex == QuickClass) return gui.Label(rect, "BodyTextCenter", Tr("Not Enough Cash"));
    // The style is shared, so its alignment goes back to the left for the lines drawn later.
    gui.StyleOf("BodyText").alignment = Anchor::MiddleCenter;
    gui.Label(rect, "BodyText", Tr("Not Enough Cash"));
    gui.StyleOf("BodyText").alignment = Anchor::MiddleLeft;
}

void DrawLeftPanelTournamentOptions(Gui& gui, const CareerClass& chosen) {
    const bool street = chosen.track == Location::street;
    const TreeType tree = Options::IsProTree(chosen.key) ? TreeType::Pro : TreeType::Sportsman;
    gui.Label(AtPanel(0.012f, 0.09f, 0.2f, 0.12f), "TitleText", Tr(chosen.title));
    DrawPanelLine(gui, 0.125f, street ? "Location   Street" : LocationRow(chosen.track));
    DrawPanelLine(gui, 0.175f, street ? "Tree   Stop Light" : TreeRow(tree));
    DrawPanelLine(gui, 0.225f, DistanceRow(Distance::QuarterMile));
    DrawAmount(gui, {"Entry Fee", 0.275f, 0.118f}, chosen.fee, Header::ClassIndex != DragRadialClass);
    // Counts down so that the rows are drawn from the top: 4 wins is Winner at 0.325, 1 win is 1/4
    // Finals at 0.475.
    for (int wins = CareerRounds; wins > 0; --wins)
        DrawAmount(gui, PrizeRows[wins - 1], CareerPrize(Header::ClassIndex, wins));
    gui.StyleOf("BodyText").alignment = Anchor::MiddleLeft;

    // Cash equal to the fee is enough.
    if (Memory::ModCash < chosen.fee) {
        DrawNotEnoughCash(gui);
    } else if (gui.Button(StartButtonArea(), "StartButton")) {
        StartTournament(chosen);
    }
}

/// The chosen class's conditions and prizes, or the reason that no tournament can begin.
void DrawClassPanel(Gui& gui) {
    gui.Label(PanelArea(), "Border");
    if (DrawTournamentWait(gui)) return;
    if (const CareerClass* chosen = ChosenClass()) DrawLeftPanelTournamentOptions(gui, *chosen);
}

void DrawClassTiles(Gui& gui) {
    for (int i = 0; i < std::ssize(CareerClasses); ++i) {
        // Three tiles to a column: i = 4 falls in the second column and in row 4 % 3 = 1, at y =
        // 0.095 + 0.185 = 0.28.
        const Rect tile = At(i < 3 ? 0.015f : 0.3625f, 0.095f + 0.185f * (i % 3), 0.3225f, 0.165f);
        // The chosen tile is a label, so pressing it again does not reset the round.
        if (Header::ClassIndex == i + 1) {
            gui.Label(tile, CareerClasses[i].chosenTileStyle);
        } else if (gui.Button(tile, CareerClasses[i].tileStyle)) {
            Header::ClassIndex = i + 1;
            Memory::RoundNumber = 1;
        }
    }
}

/// Draws the right panel and its headings; what follows is drawn inside it.
Gui::Scope OpenPage(Gui& gui, std::string_view heading, std::string_view subheading) {
    gui.Label(AtPanel(0.224f, 0.075f, 0.764f, 0.66f), "Border");
    gui.Label(AtPanel(0.234f, 0.085f, 0.744f, 0.64f), "Checkered");
    // Its content is smaller than the view, so it only moves and clips what is drawn in it.
    Gui::Scope inside = gui.Group(AtPanel(0.235f, 0.085f, 0.745f, 0.645f));
    gui.Label(At(-0.01f, 0.005f, 0.17f, 0.12f), "TitleText", heading);
    // Translated here, unlike the heading, which is shown as the caller passes it.
    if (!subheading.empty()) gui.Label(At(0.37f, 0.005f, 0.38f, 0.12f), "TitleText", Tr(subheading));
    gui.Label(At(0.005f, 0.07f, 0.73f, 0.04f), "HorizontalLine");
    // The group lasts as long as the caller holds this scope, which is why both branches of
    // DrawCareerPages keep it in a variable that they do not use otherwise.
    return inside;
}

}  // namespace

bool Header::DrawCareerPages(Gui& gui) {
    const bool choosing = Memory::GameSubScreen == "Career";
    if (!choosing && (!Options::IsCareerMode() || Memory::GameScreen.starts_with("TimeTicket"))) return false;
    if (choosing) {
        gui.SetFontSizes({{"TitleText", 22}, {"BodyText", 18}, {"BodyButton", 18}});
        // Comes before OpenPage, whose group would shift and clip the left panel.
        DrawClassPanel(gui);
        const auto page = OpenPage(gui, Tr("Tournaments"), "Choose Your Class");
        DrawClassTiles(gui);
    } else {
        gui.SetFontSizes({{"TitleText", 22}, {"BodyText", 18}, {"TournamentText", 18}});
        // Null when ClassIndex is outside the table; OpenPage then gets an empty subheading and
        // leaves it out.
        const CareerClass* chosen = ChosenClass();
        const auto page = OpenPage(gui, "Tournament", chosen ? chosen->ladderTitle : "");
        DrawCareerLadder(gui);
    }
    return true;
}

}  // namespace kestrune
