/*
 * Draws the bodies of the time slip's two side panels: on the left the analysis text, with or
 * without the shift points above it, and on the right either the round money or the car's parts.
 * Every figure is read anew from `Memory`, `TimingSystem` and the preferences on each call, so the
 * functions need no set-up among themselves. The one thing written is the preference behind the
 * shift toggle. Columns are drawn as separate labels of joined lines, so names and values match up
 * only by their order.
 */
#include "race/timing/SlipPanels.h"

#include <fmt/format.h>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "race/modes/CareerClasses.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimingSystem.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

constexpr char ShowShiftsKey[] = "ShowShiftToggle";

constexpr const char* RearTires[] = {"Street Tires",  "x235 Drag Radial", "x275 Drag Radial", "315 Drag Radial",
                                     "28x10.5 Slick", "29.5x10.5 Slick",  "29.5x10.5W Slick", "33x10.5W Slick",
                                     "33x15 Slick",   "34.5x17 Slick"};
// Reached through (digit + 2) / 3, which groups the roll cage digit in threes: 0 stays "Stock", 1
// to 3 give "Roll Bar", 4 to 6 "Roll Cage" and 7 to 9 "Full Tube".
constexpr const char* Chassis[] = {"Stock", "Roll Bar", "Roll Cage", "Full Tube"};
constexpr const char* Adders[] = {
    "None",         "Nitrous Plate", "Nitrous Fogger",    "Roots Blower",       "Screw Blower",
    "Single Turbo", "Twin Turbo",    "Belt Supercharger", "Crank Supercharger", "Nitrous Multi Stage"};
// The empty entries keep the table ten long, so the digits 4 to 9 print a blank line instead of
// reading past the end.
constexpr const char* Blocks[] = {"Stock", "Small", "Big", "Mountain", "", "", "", "", "", ""};

/// A rectangle of the left panel, which gives way to `Memory::OffsetLeft`.
Rect InLeftPanel(float x, float y, float width, float height) {
    // The width loses what the left edge gains, so the right edge stays where it is and the text
    // cannot run into the slip in the middle.
    Rect rect = At(x, y, width, height).Moved(Memory::OffsetLeft, 0);
    rect.width -= Memory::OffsetLeft;
    return rect;
}

// A full-width panel takes five shifts in a line. A narrowed one takes four, or three when no
// entry of the list is negative, which also holds for an empty list.
int DetermineMaxShiftsToDisplayPerLine() {
    if (Memory::OffsetLeft == 0) return 5;
    return std::ranges::all_of(Memory::ShiftRPMList, [](float rpm) { return rpm >= 0; }) ? 3 : 4;
}

void PrintRPMShiftHistory(Gui& gui) {
    // One top for each line, enough for two pairs. The list may therefore show at most twice the
    // shifts that fit in a line: ten, eight or six.
    constexpr float Tops[] = {0.23f, 0.27f, 0.32f, 0.36f};
    const auto lines = ConstructRPMShiftStrings(Memory::ShiftRPMList, DetermineMaxShiftsToDisplayPerLine());
    for (size_t i = 0; i < lines.size(); ++i) {
        gui.Label(InLeftPanel(0.017f, Tops[i], 0.224f, 0.12f), "TimeTicketAnalysisCenter", lines[i]);
    }
    // More than two lines means a second pair, and the analysis starts lower to clear it.
    DrawAnalysisText(gui, lines.size() > 2 ? 0.307f : 0.2f);
}

void DrawItemNames(Gui& gui, std::initializer_list<const char*> names) {
    std::vector<std::string> lines;
    for (const char* name : names) lines.emplace_back(Tr(name));
    gui.Label(At(0.77f, 0.185f, 0.19f, 0.1f), "AnalysisBodyLeft", Join(lines, "\n"));
}

// The first match wins, so the order decides for a car that passes several tests. The empty string
// at the end still takes up a line in the column.
const char* BodyType() {
    if (Memory::IsSteelBody()) return "Steel Body";
    if (Memory::IsProMod()) return "Pro Mod";
    if (Memory::IsDragster()) return "Dragster";
    if (Memory::IsRoadster()) return "Roadster";
    if (Memory::IsFDragster()) return "FE Dragster";
    return Memory::IsAltered() ? "Altered" : "";
}

void DrawVehicleBreakdown(Gui& gui) {
    const auto digit = [](const Field& field) { return field.Read(Memory::VehicleID); };
    // Must keep the order of the names passed to `DrawItemNames` below; a value added here needs
    // its name at the same place there.
    const std::vector<std::string> values = {
        Memory::IsBigWheel(digit(Build::RearWheel)) ? "Big Wheel" : RearTires[digit(Build::RearTire)],
        digit(Build::WheelieBars) != 0 ? "Yes" : "None",
        std::to_string(Memory::Horsepower),
        Chassis[(digit(Build::RollCage) + 2) / 3],
        Adders[digit(Build::PowerAdder)],
        digit(Build::WeightReduction) != 0 ? "Yes" : "No",
        Blocks[digit(Build::EngineBlock)],
        BodyType(),
    };
    gui.Label(At(0.83f, 0.08f, 0.17f, 0.05f), "TimeTicketAnalysis", Tr("Vehicle Breakdown"));
    DrawItemNames(gui, {"Tires ...", "Bars ...", "Horsepower ...", "Chassis Type...", "Boost Type ...",
                        "Reduced Weight...", "Block ...", "Type ..."});
    gui.Label(At(0.828f, 0.185f, 0.19f, 0.1f), "AnalysisBodyCenter", Join(values, "\n"));
}

/// What the race's end has paid, which is not always what the run has earned: a place's cash is paid in place of the
/// round money, and a lost career pays its rounds' money without a full pass.
void DrawRoundMoney(Gui& gui, bool detailed) {
    const RunPayout& paid = TimingSystem::paid;
    const RoundMoney& cash = paid.cash;
    const bool goldTournament =
        Memory::GameSubScreen == "Custom Race" && RaceCustomWarzone::hostRaceParameters.restrictions.IsGoldWager();
    const int total = cash.Total();

    std::string amounts;
    // Seven amounts, each closing its own line, and the tournament amount after them make the
    // eight lines that the eight names need. A new amount must go into both.
    for (int amount :
         {cash.burnout, cash.courtesy, cash.reaction, cash.shifting, cash.fullPass, cash.safeStop, cash.streak}) {
        amounts += fmt::format("${}\n", amount);
    }
    // Gold is no part of the cash total.
    amounts += paid.gold > 0 || goldTournament ? fmt::format("<color=#ffc72a>${}</color>", paid.gold)
                                               : fmt::format("${}", cash.roundWin);

    DrawItemNames(gui, {"Burnout ...", "Courtesy Stage ...", "Reaction Time ...", "Shifting ...", "Full Pass ...",
                        "Safe Stop ...", "Win Streak ...", "Tournament ..."});
    gui.Label(At(0.855f, 0.185f, 0.19f, 0.1f), "AnalysisBodyGreen", amounts);
    Rect totalLine = At(0.756f, 0.5f, 0.23f, 0);
    // Measured by the screen's width, not its height, hence set apart from `At`.
    totalLine.height = 0.045f * Screen::Width();
    // The detailed slip of a run that was paid nothing has its own line, which a translation may word apart.
    const bool nothingPaid = detailed && total == 0;
    gui.Label(totalLine, "DollarText", nothingPaid ? Tr("Total $0") : fmt::format("{}{}", Tr("Total $"), total));
}

}  // namespace

// Skipped entries keep their place in the numbering. With five per line, {6500, 0, 7000} gives "
// 1-2" and " 3-4" over 6500 and 7000, parted by tabs. Without any shift the result is still one
// pair of empty lines, so callers can count on at least two.
std::vector<std::string> ConstructRPMShiftStrings(std::span<const float> shiftRpms, int shiftsPerLine) {
    std::vector<std::string> lines(2);
    int inLine = 0;
    for (size_t i = 0; i < shiftRpms.size(); ++i) {
        if (shiftRpms[i] <= 0) continue;
        // Tested before a shift is added, not after, so exactly five shifts at five per line stay
        // in one pair and only the sixth opens another.
        if (inLine == shiftsPerLine) {
            lines.resize(lines.size() + 2);
            inLine = 0;
        }
        const char* tab = inLine++ == 0 ? "" : "\t";
        // The last two lines are the open pair: the gear change goes into the upper one, its rpm
        // into the lower, both behind the same tab so that they stay in column.
        lines.end()[-2] += fmt::format("{} {}-{}", tab, i + 1, i + 2);
        lines.back() += tab + Format(shiftRpms[i], "0");
    }
    return lines;
}

void DrawAnalysisText(Gui& gui, float top) {
    gui.Label(InLeftPanel(0.034f, top, 0.19f, 0.5f), "AnalysisBody", Memory::AnalysisText);
}

void DrawDetailedAnalysis(Gui& gui) {
    // Any stored value but 1 counts as off. It is read before the button is handled, so a press
    // changes what the next call draws, not this one.
    const bool showShifts = Preferences::GetInt(ShowShiftsKey) == 1;
    gui.Label(At(0.03f, 0.18f, 0.2f, 0.12f).Moved(Memory::OffsetLeft, 0), "TimeTicketAnalysis",
              Tr(Memory::OffsetLeft == 0 ? "SHOW SHIFT RPM" : "SHOW SHIFTS"));
    if (gui.Button(At(0.172f, 0.19f, 0.04f, 0.035f).Moved(Memory::OffsetLeft / 2.f, 0),
                   showShifts ? "AdvancedToggleOn" : "AdvancedToggleOff")) {
        Preferences::SetInt(ShowShiftsKey, !showShifts);
    }
    if (showShifts) {
        PrintRPMShiftHistory(gui);
    } else {
        DrawAnalysisText(gui, 0.18f);
    }
}

void DrawPayoutColumn(Gui& gui, bool detailed) {
    // Looks at the money the run has earned, while `DrawRoundMoney` shows what was paid; in a
    // career the two can differ.
    const bool careerPass = Options::IsCareerMode() && TimingSystem::money.fullPass > 0;
    if (detailed && !careerPass && Memory::VehicleBreakdownTimeTicket) return DrawVehicleBreakdown(gui);

    gui.Label(At(0.87f, 0.08f, 0.17f, 0.05f), "TimeTicketAnalysis", Tr("Payout"));
    // A won career round with a full pass shows this line in place of amounts. After a loss, or
    // once the round number is above `CareerRounds`, the amounts are shown.
    if (careerPass && Memory::RoundNumber <= CareerRounds && Statistics::PlayerWon()) {
        gui.Label(At(0.776f, 0.075f, 0.19f, 0.66f), "AnalysisBody", Tr("Payout At End Of Tournament"));
    } else {
        DrawRoundMoney(gui, detailed);
    }
}

}  // namespace kestrune
