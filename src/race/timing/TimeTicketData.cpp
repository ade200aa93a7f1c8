/*
 * Turns the figures of a run into a time slip, first as three texts whose lines match row for row,
 * then as labels placed on the screen. The row table pairs captions with the getters of their
 * figures, and two sets of category bits decide which rows are listed and which of those show a
 * figure. Figures and options are read anew on each call.
 */
#include "race/timing/TimeTicketData.h"

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "race/timing/ModeRules.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"

namespace kestrune {
namespace {

using namespace TicketCategory;

constexpr const char* BlankedData = "---";  ///< a row that the slip lists but does not show
constexpr const char* HiddenData = "****";  ///< an opponent's figure in a race that hides it

struct Row {
    unsigned category;
    const char* caption;
    float (*figure)(Lane);
    const char* format = "0.0000";
    const char* afterEarlyStart = nullptr;  ///< shown in place of the figure when the car left before the ambers
};

constexpr Row FigureRows[] = {
    {DialIn, "Dial In", Statistics::GetDialInOf, "0.00"},
    {Reaction, "Reaction Time", Statistics::GetReactionOf, "0.0000", "LB3A"},
    {SixtyFootTime, " 60 Foot Time", Statistics::GetSixtyFootTimeOf},
    {EighthMileTime, "1/8 Mile Time", Statistics::GetEighthMileTimeOf},
    {EighthMileMPH, "1/8 Mile MPH ", Statistics::GetEighthMileMPHOf, "0.00"},
    {QuarterMileTime, "1/4 Mile Time", Statistics::GetQuarterMileTimeOf},
    {QuarterMileMPH, "1/4 Mile MPH ", Statistics::GetQuarterMileMPHOf, "0.00"},
    {OffDial, "Off Dial", Statistics::GetOffDialOf},
    {Package, "Total Package", Statistics::GetTotalPackageOf, "0.0000", "-----"},
};

// Hiding is checked first, so in a race that hides the opponent's time his early start reads as
// stars too, not as LB3A. The dial rows are exempt and show in both lanes.
std::string Cell(const Row& row, Lane lane) {
    if (!(row.category & Dials) && lane != Memory::Lane && Options::HidesOpponentsTime()) return HiddenData;
    if (row.afterEarlyStart && Statistics::LeftBefore3rdAmberBulb(lane)) return row.afterEarlyStart;
    return Format(row.figure(lane), row.format);
}

/// Rows that are listed but not shown get dashes. Races that allow a breakout add the two dial rows.
TimeTicketData Print(unsigned categoriesToList, unsigned dataToShow) {
    // No slip's own set of rows holds the dials, so they are joined to both sets here: a breakout
    // race then lists them with their figures on the detailed and the basic slip alike.
    const unsigned dials = Options::CanBreakout() ? Dials : 0u;
    TimeTicketData slip;
    const auto addLine = [&slip](const std::string& caption, auto cell) {
        slip.center += caption + '\n';
        slip.left += cell(Lane::Left) + '\n';
        slip.right += cell(Lane::Right) + '\n';
    };
    for (const Row& row : FigureRows) {
        if (!(row.category & (categoriesToList | dials))) continue;
        // A detailed eighth-mile slip lists Quarter but shows Eighth: the 1/4 mile rows are in the
        // first set alone, so they keep their place and get dashes.
        const bool shown = row.category & (dataToShow | dials);
        addLine(row.caption, [&](Lane lane) { return shown ? Cell(row, lane) : BlankedData; });
    }
    // The margin belongs to both cars, so the row is left out altogether until both are home.
    if ((categoriesToList & FinishMargin) && Statistics::BothHaveFinishedRace() && !Options::HidesOpponentsTime()) {
        addLine("Finish Margin", Statistics::GetFinishMarginOf);
    }
    return slip;
}

std::vector<GUILabel> LayOut(const TimeTicketData& slip) {
    std::vector<GUILabel> labels;
    const auto add = [&labels](Rect rect, std::string text) {
        labels.push_back({rect, std::move(text), "TimeslipTextCenter"});
    };
    // The dial rows take the title's room.
    const bool titled = !Options::CanBreakout();
    // Without the title the header, rule and values all move up by 0.085, as in 0.173 to 0.088, so
    // their spacing stays the same.
    const float headerY = titled ? 0.173f : 0.088f;
    const float ruleY = titled ? 0.2f : 0.115f;
    const float valuesY = titled ? 0.23f : 0.145f;
    const auto addColumn = [&](float x, const char* header, const std::string& values) {
        add(At(x, headerY, 0.12f, 0.05f), header);
        add(At(x, ruleY, 0.12f, 0.05f), "------");
        add(At(x, valuesY, 0.12f, 0.05f), values);
    };

    if (titled) add(At(0.25f, 0.125f, 0.5f, 0.1f), TimeTicketDisplay::CreateTimeTicketTitle());
    addColumn(0.265f, "Left", slip.left);
    addColumn(0.615f, "Right", slip.right);
    // The captions start at the height of the values, and one line break a row in all three texts
    // keeps them level.
    add(At(0.25f, valuesY, 0.5f, 0.1f), slip.center);
    add(At(0.25f, 0.66f, 0.5f, 0.1f), Memory::WinnerText);
    return labels;
}

bool IsEighthMile() { return Options::Distance() == Distance::EighthMile; }

}  // namespace

TimeTicketData TimeTicketDetailed() { return Print(Quarter, IsEighthMile() ? Eighth : Quarter); }

TimeTicketData TimeTicketBasic() {
    const unsigned rows = IsEighthMile() ? EighthBasic : QuarterBasic;
    return Print(rows, rows);
}

namespace TimeTicketDisplay {

std::vector<GUILabel> CreateTimeTicketDetailed() { return LayOut(TimeTicketDetailed()); }
std::vector<GUILabel> CreateTimeTicketBasic() { return LayOut(TimeTicketBasic()); }
std::string CreateTimeTicketTitle() { return std::string(RulesOf().slipTitle); }

}  // namespace TimeTicketDisplay
}  // namespace kestrune
