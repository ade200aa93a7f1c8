// The War Zone's front page: the day's schedule, and the ways into what is running now.
#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Strings.h"
#include "race/modes/RacePanel.h"
#include "race/scene/TournamentClasses.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/pages/StandingsPage.h"
#include "tournaments/state/Schedule.h"

namespace kestrune {
namespace {

constexpr int ClassesInSeries = 5;
// Hour 0 opens at 6:05 pm, and the last hour's eliminations start at 10:35 pm.
constexpr int FirstHour = 6;  ///< pm

/// One of the two halves of a class's hour.
struct Phase {
    // The suffix begins with a space because it is joined straight to the class's name.
    std::string_view minute, title, verb, modeSuffix;
    // The result is compared by address, so it must point to the entry in TournamentClasses
    // itself.
    const TournamentClass* (*runningClass)(std::string_view status, TournamentSeries series);
    // Doubles as a row offset: eliminations stand one row below the qualifying of the same hour.
    bool isLadder;
};
constexpr Phase Phases[] = {{"05", "Qualifying", "Qualify", " Qualifying", QualifyingClass, false},
                            {"35", "Eliminations", "Race", " Race", RacingClass, true}};

// Drawn from the top in this order, one to a row. The thirteenth box begins at 0.165 + 12 * 0.04 =
// 0.645.
constexpr std::string_view GoldPayouts[] = {"Bracket Winner - 25 Gold", "6.0 Index Winner - 25 Gold",
                                            "x275 Winner - 25 Gold",    "Nitrous X Winner - 25 Gold",
                                            "U/S Winner - 25 Gold",     "ODR Winner - 50 Gold",
                                            "No Time Winner - 50 Gold", "Outlaw PM Winner - 100 Gold",
                                            "Outlaw PM R/U - 50 Gold",  "Insane PM Winner - 100 Gold",
                                            "Insane PM R/U - 50 Gold",  "RvW Winner - 100 Gold",
                                            "RvW R/U - 50 Gold"};

bool HasAccount() { return Memory::LoggedIn != 0 && Memory::SignedUp != 0; }
bool IsOutdated() { return Memory::IsTournamentAuthorized == false; }
// Under these two statuses the bracket class is shown as hourly and can be entered without the
// daily conditions.
bool IsHourly() { return IsOneOf(Memory::RaceStatus, {"BracketQualifying", "BracketRace"}); }

// Stricter than HasAccount, which accepts any nonzero SignedUp: here it must be exactly 1.
bool MayEnterDaily() {
    return Memory::SignedUp == 1 && !Memory::isRestricted && Memory::IsTournamentAuthorized == true;
}

// Boxes are twice as tall as the row pitch, so neighbours overlap and only their text lines stay
// apart.
Rect ListRow(float x, int row) { return At(x, 0.165f + 0.04f * static_cast<float>(row), 0.3f, 0.08f); }

/// What keeps the current car out of a class: empty if it may enter, and none for a body of no known kind.
std::optional<std::string_view> RefusalOf(const TournamentClass& entry, const Phase& phase) {
    // The bracket is settled before any body is looked at, so even a body of no known kind may
    // enter it.
    if (entry.key == "Bracket") return "";
    if (Memory::IsSteelBody()) {
        // A steel body is kept out of the two pro mod classes alone.
        if (!IsOneOf(entry.key, {"OPM", "IPM"})) return "";
        return entry.key == "OPM" && phase.isLadder ? "Pro Mod Only" : "Pro Mods Only";
    }
    if (Memory::IsProMod()) return IsOneOf(entry.key, {"Index", "OPM", "IPM", "RvW"}) ? "" : "No Pro Mods";
    if (Memory::IsRoadster()) return entry.key == "Index" ? "" : "No Roadsters";
    // From here on the body alone decides, since these kinds have no class but the bracket.
    if (Memory::IsDragster() || Memory::IsFDragster()) return "No Dragsters";
    if (Memory::IsAltered()) return "No Altereds";
    return std::nullopt;
}

void DrawEntry(Gui& gui, const TournamentClass& entry, const Phase& phase) {
    const auto refusal = RefusalOf(entry, phase);
    if (!refusal) return;
    // The place depends on the series alone, so each side has room for one running class.
    const Rect slot = At(entry.series == TournamentSeries::left ? 0.26f : 0.54f, 0.61f, 0.15f, 0.072f);
    if (!refusal->empty()) {
        // The refusal looks like a button, but its press is ignored.
        gui.Button(slot, "PartsButton", Tr(*refusal));
    } else if (gui.Button(slot, "PartsButton", Tr(fmt::format("{} - {}", phase.verb, entry.listed.onButton)))) {
        // Only the way into a ladder clears the tournament state and asks for the server's time,
        // and it does so before the round page is opened.
        if (phase.isLadder) {
            Memory::ClearTournamentState();
            Header::GetServerTimeStamp();
        }
        // Builds the sub-screen's name, such as "Index Race", which other pages compare literally.
        // A changed name or suffix would break those matches.
        MenuDriver::ActivateRacing(fmt::format("{}{}", entry.name, phase.modeSuffix));
    }
}

void DrawScheduleCell(Gui& gui, const TournamentClass& entry, const Phase& phase, int hour) {
    const bool hourly = IsHourly() && entry.key == "Bracket";
    // At most one phase can be green for a class unless both lookups return it for the same
    // status.
    const bool running = phase.runningClass(Memory::RaceStatus, entry.series) == &entry;
    const std::string time = hourly ? "Hourly" : fmt::format("{}:{} pm", FirstHour + hour, phase.minute);
    // Each hour takes two rows: the eliminations of hour 2 land on row 5, at 0.165 + 0.2 = 0.365.
    gui.Label(ListRow(entry.series == TournamentSeries::left ? 0.23f : 0.5f, 2 * hour + phase.isLadder),
              running ? "Top10-Green" : "Top10", Tr(fmt::format("{} - {} {}", time, entry.listed.title, phase.title)));
    if (running && (hourly || MayEnterDaily())) DrawEntry(gui, entry, phase);
}

void DrawSchedule(Gui& gui) {
    gui.Label(At(0.23f, 0.115f, 0.3f, 0.08f), "Top10", Tr("Series 1 - Run Order"));
    gui.Label(At(0.5f, 0.115f, 0.3f, 0.08f), "Top10", Tr("Series 2 - Run Order"));
    gui.Label(At(0.225f, 0.178f, 0.25f, 0.04f), "HorizontalLine");
    gui.Label(At(0.495f, 0.178f, 0.28f, 0.04f), "HorizontalLine");
    // The first five classes give the hours, and PairedClass supplies the one that runs beside
    // each. The table's order is thus the run order.
    for (int hour = 0; hour < ClassesInSeries; ++hour) {
        for (const Phase& phase : Phases) {
            DrawScheduleCell(gui, TournamentClasses[hour], phase, hour);
            DrawScheduleCell(gui, PairedClass(TournamentClasses[hour]), phase, hour);
        }
    }
    if (Memory::RaceStatus != "QualifyingFinished") return;
    gui.Label(At(0, 0.605f, 0.98f, 0.08f), "News",
              Tr("*** Qualifying Finished... Calculating Ladder. First Round on Stand By!!! ***"));
}

/// One of the two boxes on the left. True when its button is pressed.
bool DrawSideBox(Gui& gui, float y, std::string_view title, std::string_view text, std::string_view button) {
    // All parts hang from `y`: the upper box, at 0.138, ends at 0.418, just above the lower one at
    // 0.4425.
    gui.Label(BesidePanel(0.02f, y, 0.19f, 0.28f), "BasicButton");
    gui.Label(BesidePanel(0.02f, y + 0.01f, 0.19f, 0.27f), "Heading", Tr(title));
    gui.Label(BesidePanel(0.03f, y + 0.095f, 0.17f, 0.05f), "News", Tr(text));
    return gui.Button(BesidePanel(0.04f, y + 0.185f, 0.15f, 0.072f), "PartsButton", Tr(button));
}

void DrawCustomTournamentBox(Gui& gui) {
    const auto box = [&](std::string_view text, std::string_view button) {
        return DrawSideBox(gui, 0.4425f, "Tournaments", text, button);
    };
    // The account comes first, so a player without one is sent to create it even when an update is
    // due as well.
    if (!HasAccount()) {
        if (box("Create Account To Race In Custom Tournaments!", "Account")) MenuDriver::ActivateSub("AccountsMain");
    } else if (box("Create Your Own Tournaments!", IsOutdated() ? "UPDATE TO RACE" : "Enter")) {
        IsOutdated() ? MainMenu::OpenStorePage() : OpenCustomTournaments();
    }
}

void DrawPayouts(Gui& gui) {
    gui.Label(At(0.8f, 0.115f, 0.15f, 0.08f), "News", Tr("Gold Payouts"));
    gui.Label(At(0.795f, 0.178f, 0.17f, 0.04f), "HorizontalLine");
    for (int row = 0; const std::string_view payout : GoldPayouts) gui.Label(ListRow(0.8f, row++), "Top10", Tr(payout));
}

void DrawOverview(Gui& gui, const std::string& newsLine) {
    gui.Label(At(0.03f, 0.07f, 0.35f, 0.27f), "Heading", Tr("Vivudevo War Zone"));
    gui.Label(At(0.62f, 0.07f, 0.35f, 0.27f), "Heading", Tr("Start Every Day 6:05pm EST"));
    if (DrawSideBox(gui, 0.138f, "Series", "Vivudevo Championships", "Standings"))
        MenuDriver::UpdateGameSubScreen("Points1");
    DrawCustomTournamentBox(gui);
    // Daily entry buttons cannot appear beside this one, because MayEnterDaily fails whenever
    // IsOutdated holds.
    if (IsOutdated() && gui.Button(At(0.42f, 0.61f, 0.15f, 0.072f), "PartsButton", Tr("UPDATE TO RACE")))
        MainMenu::OpenStorePage();
    DrawSchedule(gui);
    gui.Label(At(0.23f, 0.685f, 0.5f, 0.08f), "Top10", newsLine);
    DrawPayouts(gui);
}

// Called only for the statuses "Off" and "Loading", so the last text stands for loading.
std::string_view WhyNoSchedule() {
    if (!HasAccount()) return "Not Logged In";
    return Memory::RaceStatus == "Off" ? "Currently No Tournaments Scheduled... Stay Tuned For Updates!"
                                       : "Tournament Schedule Loading...";
}

}  // namespace

void MainMenu::DrawTournamentPages(Gui& gui) {
    const std::string page = Memory::GameSubScreen;
    // Leaves before FullScreen and Skip are touched, so other sub-screens keep their own settings.
    if (!IsOneOf(page, {"", "Points1", "Points2"})) return;
    Memory::FullScreen = false;
    TBOrbit::Skip = true;
    if (!page.empty()) {
        DrawStandingsPage(gui, page == "Points1" ? TournamentSeries::left : TournamentSeries::right);
    } else if (IsOneOf(Memory::RaceStatus, {"Off", "Loading"})) {
        gui.Label(At(0, 0.39f, 1, 0.05f), "News", Tr(WhyNoSchedule()));
    } else {
        // News is shown as it stands while its timer runs; only the standing line about the hourly
        // races is translated here.
        DrawOverview(gui,
                     warzoneNewsTimer > 0 ? warzoneNews : Tr("Bracket Races are run hourly from 11PM EST to 7PM EST"));
    }
}

}  // namespace kestrune
