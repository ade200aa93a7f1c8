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

struct PrizeRow {
    const char* caption;
    float y;
    float amountX;
};

/// By rounds won - 1.
constexpr PrizeRow PrizeRows[] = {{"1/4 Finals", 0.475f, 0.115f},
                                  {"Semi Final", 0.425f, 0.11f},
                                  {"Runner Up", 0.375f, 0.115f},
                                  {"Winner", 0.325f, 0.095f}};

const CareerClass& ChosenClass() { return CareerClasses.at(Header::ClassIndex - 1); }

void DrawAmount(Gui& gui, const PrizeRow& row, int cash) {
    DrawPanelLine(gui, row.y, row.caption);
    gui.Label(AtPanel(row.amountX, row.y, 0.69f, 0.12f), "BodyText",
              "<color=green>" + Tr(fmt::format("${} Cash", cash)) + "</color>");
}

void StartTournament(const CareerClass& chosen) {
    Memory::CalculateRounds = true;
    Memory::RoundNumber = 1;
    MenuDriver::UpdateGameSubScreen(std::string(chosen.key));
    Memory::SubtractModCash(chosen.fee);
}

void DrawLeftPanelTournamentOptions(Gui& gui) {
    const CareerClass& chosen = ChosenClass();
    const bool street = chosen.track == Location::street;
    const TreeType tree = Options::IsProTree(chosen.key) ? TreeType::Pro : TreeType::Sportsman;
    DrawPanelLine(gui, 0.125f, street ? "Location   Street" : LocationRow(chosen.track));
    DrawPanelLine(gui, 0.175f, street ? "Tree   Stop Light" : TreeRow(tree));
    DrawPanelLine(gui, 0.225f, DistanceRow(Distance::QuarterMile));
    DrawAmount(gui, {"Entry Fee", 0.275f, 0.118f}, chosen.fee);
    for (int wins = CareerRounds; wins > 0; --wins)
        DrawAmount(gui, PrizeRows[wins - 1], CareerPrize(Header::ClassIndex, wins));

    if (Memory::ModCash < chosen.fee) {
        gui.Label(AtPanel(0.042f, 0.645f, 0.14f, 0.075f), "BodyTextCenter", Tr("Not Enough Cash"));
    } else if (gui.Button(StartButtonArea(), "StartButton")) {
        StartTournament(chosen);
    }
}

void DrawClassTiles(Gui& gui) {
    for (int i = 0; i < std::ssize(CareerClasses); ++i) {
        const Rect tile = At(i < 3 ? 0.015f : 0.3625f, 0.095f + 0.185f * (i % 3), 0.3225f, 0.165f);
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
    Gui::Scope inside = gui.Group(AtPanel(0.235f, 0.085f, 0.745f, 0.645f));
    gui.Label(At(-0.01f, 0.005f, 0.17f, 0.12f), "TitleText", heading);
    gui.Label(At(0.37f, 0.005f, 0.38f, 0.12f), "TitleText", Tr(subheading));
    gui.Label(At(0.005f, 0.07f, 0.73f, 0.04f), "HorizontalLine");
    return inside;
}

}  // namespace

bool Header::DrawCareerPages(Gui& gui) {
    const bool choosing = Memory::GameSubScreen == "Career";
    if (!choosing && (!Options::IsCareerMode() || Memory::GameScreen.starts_with("TimeTicket"))) return false;
    gui.SetFontSizes({{"TitleText", 22}, {"BodyText", 18}, {"TournamentText", 18}});
    if (choosing) {
        if (DrawPanelFrame(gui, ChosenClass().title)) DrawLeftPanelTournamentOptions(gui);
        const auto page = OpenPage(gui, Tr("Tournaments"), "Choose Your Class");
        DrawClassTiles(gui);
    } else {
        const auto page = OpenPage(gui, "Tournament", ChosenClass().ladderTitle);
        DrawCareerLadder(gui);
    }
    return true;
}

}  // namespace kestrune
