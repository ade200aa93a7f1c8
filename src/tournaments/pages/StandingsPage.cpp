/*
 * Draws the points tables of one series side by side, with an arrow that switches the sub-screen
 * to the other series. DrawStandingsPage walks the class list and gives a column to each class of
 * the series asked for; DrawColumn fills it from that class's points board. Nothing is kept
 * between calls.
 */
#include "tournaments/pages/StandingsPage.h"

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/text/RichText.h"
#include "race/scene/TournamentClasses.h"
#include "tournaments/ladder/Boards.h"

namespace kestrune {
namespace {

constexpr int RankCount = 10;
constexpr size_t NameLength = 13;
constexpr float ColumnPitch = 0.195f;

std::string CleanName(std::string name) {
    // The bytes of non-ASCII letters fall outside this range whether char is signed or not, so
    // such letters vanish whole. Tags are escaped after the cut, which keeps an escape from being
    // split or counted towards the 13 characters.
    std::erase_if(name, [](char c) { return c < ' ' || c > '~'; });
    return EscapeTags(name.substr(0, NameLength));
}

void DrawColumn(Gui& gui, const TournamentClass& entry, float left) {
    const auto cell = [left](float x, int rank, float width) {
        return At(left + x, 0.22f + 0.038f * static_cast<float>(rank), width, 0.05f);
    };
    const ClassLabels& texts = entry.listed;
    const bool isAbbreviation = !entry.TakesAnyCar();
    gui.Label(At(left + 0.02f, 0.138f, 0.18f, 0.589f), "BasicButton");
    gui.Label(At(left + 0.02f, 0.145f, 0.18f, 0.27f), "Heading",
              isAbbreviation ? std::string(texts.pointsTitle) : Tr(texts.pointsTitle));
    gui.Label(At(left + 0.03f, 0.195f, 0.16f, 0.05f), "News", Tr(texts.pointsSubtitle));
    for (int rank = 1; rank <= RankCount; ++rank)
        gui.Label(cell(0.0125f, rank, 0.05f), "News", fmt::format("{}.", rank));
    for (int rank = 1; const auto& [name, points] : PointsBoard(entry)) {
        gui.Label(cell(0.05f, rank, 0.16f), "Top10", CleanName(name));
        // Name and points share a row, so rank moves on with the second cell.
        gui.Label(cell(0.125f, rank++, 0.1f), "News", std::to_string(points));
    }
}

}  // namespace

void DrawStandingsPage(Gui& gui, TournamentSeries series) {
    gui.Label(At(0.03f, 0.07f, 0.35f, 0.27f), "Heading", Tr("World Championship Points"));
    gui.Label(At(0.62f, 0.07f, 0.35f, 0.27f), "Heading", Tr("Series Ends Every Sunday 7pm EST"));
    // The counter moves on just for the classes drawn, so the columns stay adjacent: the third
    // starts at 0.39.
    for (float column = 0; const TournamentClass& entry : TournamentClasses)
        if (entry.series == series) DrawColumn(gui, entry, ColumnPitch * column++);

    Rect arrow = At(0.96f, 0.32f, 0, 0);
    arrow.width = static_cast<float>(Screen::Width() / 21);
    arrow.height = static_cast<float>(Screen::Height() / 5);
    if (gui.Button(arrow, "RightArrow"))
        MenuDriver::UpdateGameSubScreen(series == TournamentSeries::left ? "Points2" : "Points1");
}

}  // namespace kestrune
