/*
 * Shows the time slip after a run, in its basic or its detailed form, with the buttons that lead
 * on from it. Switching the screen on fetches or builds the slip's labels once; each GUI pass then
 * draws the panels, their bodies and those labels in turn. The buttons act by switching menus and
 * setting flags in `Memory`. Home, garage and next race put the run away, while the replay keeps
 * it.
 */
#include "race/timing/TimeTicket.h"

#include <cmath>

#include "accounts/GameSettings.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "race/scene/DriverInput.h"
#include "race/timing/ModeRules.h"
#include "race/timing/Options.h"
#include "race/timing/SlipPanels.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimeTicketData.h"
#include "race/timing/TimingSystem.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

// Asks for the reset through a flag and clears no figures itself.
void PutRunAway() {
    TimingSystem::ResetGameStats = true;
    Memory::Record = Memory::Replay = false;
}

void LeaveRacing() {
    MenuDriver::UpdateGameSubScreen("");
    Memory::ListRacing = false;
    PutRunAway();
}

void WatchReplay(bool detailed) {
    Memory::LoadingText = "Race Replay";
    Memory::Record = Memory::LockedCar = Memory::isSpectating = false;
    // `PutRunAway` has no place on this path, since it would switch the replay off again.
    Memory::Replay = true;
    Memory::iReplay = 0;
    // City and track exclude each other, so the second is always derived from the first.
    Memory::City = RulesOf().Has(ModeRules::CityReplay);
    Memory::Track = !Memory::City;

    StartRace::CreateSoloRoom('X', Memory::UserName,
                              detailed ? GetStandardRoomOptions() : GetStandardRoomOptions(1, 0, "----", false));
}

void GoToNextRace() {
    // Worked out first, because the steps below change the sub screen and ask for the run's
    // figures to be reset.
    const bool careerLost = Options::IsCareerMode() && Statistics::PlayerLost();
    // List racing has no next race to go to from here and leads back to the main menu.
    // `PutRunAway` then runs twice, which only repeats the same assignments.
    if (Memory::ListRacing) {
        MenuDriver::ActivateOther("Main");
        LeaveRacing();
    } else {
        MenuDriver::ActivateRacing(careerLost ? "Career" : Memory::GameSubScreen);
    }
    // Stands after the menu switch so that this sub screen is the last one set.
    if (careerLost) MenuDriver::UpdateGameSubScreen("TournamentLose");
    PutRunAway();
    Memory::CompetitorVehicleID.clear();
}

void OfferToCloseFullScreen(Gui& gui) {
    if (!Memory::FullScreen && !Memory::FullScreenBack) return;
    if (GameSettings::IsOpen()) return;
    gui.SetDepth(0);
    // A square of a fifth of the screen's height in the top right corner: on 1920 by 1080 it is
    // 216 wide and starts at x = 1684.8.
    const float size = Screen::Height() / 5;
    if (gui.Button({0.99f * Screen::Width() - size, 0.01f * Screen::Height(), size, size}, "")) {
        Memory::FullScreen = Memory::FullScreenBack = TBOrbit::FullScreen = false;
    }
}

void DrawPanels(Gui& gui) {
    const float offset = Memory::OffsetLeft;
    Rect leftPanel = At(0.014f, 0.075f, 0.23f, 0.66f).Moved(offset, 0);
    // Gives up on the right what the offset takes on the left, as the texts inside the panel do.
    leftPanel.width -= offset;
    gui.Label(At(0, 0, 1, 1), "Black");
    gui.Label(At(0.26f, 0.075f, 0.48f, 0.66f), "BasicButton");
    gui.Label(At(0.27f, 0.095f, 0.46f, 0.62f), "Checkered");
    gui.Label(leftPanel, "BasicButton");
    gui.Label(At(0.03f, 0.09f, 0.2f, 0.12f).Moved(offset, 0), "TimeTicketAnalysis", Tr("ANALYSIS"));
    gui.Label(At(0.756f, 0.075f, 0.23f, 0.66f), "BasicButton");
    gui.Label(At(0.769f, 0.09f, 0.08f, 0.08f), "CheckeredFlags");

    Rect versionLine = At(0.756f, 0.6425f, 0.23f, 0);
    versionLine.height = 0.045f * Screen::Width();
    gui.Label(versionLine, "DollarText", "Game Version: " + Format(Memory::gameVersion));
}

void DrawDetailSwitch(Gui& gui, bool detailed) {
    const float offset = Memory::OffsetLeft / 2.f;
    gui.Label(At(0.09f, 0.08f, 0.2f, 0.12f).Moved(offset, 0), "TitleText", Tr("Detailed"));
    gui.Label(At(0.172f, 0.12f, 0.04f, 0.035f).Moved(offset, 0), detailed ? "AdvancedToggleOn" : "AdvancedToggleOff");
    // The area to press is larger than the toggle's picture and lies around it, which makes it
    // easier to hit.
    if (!gui.Button(At(0.162f, 0.08f, 0.056f, 0.075f).Moved(offset, 0), "Blank")) return;
    MenuDriver::ActivateSub(detailed ? "TimeTicketBasicGameScreen" : "TimeTicket");
    // The old state is passed without a negation on purpose: leaving the detailed slip is what
    // makes the basic one current.
    Memory::SetIsBasicMenu(detailed);
}

/// `slot` and `slots` count sevenths of the screen's width.
Rect BarCell(float slot, float slots) {
    const float height = Screen::Height() / 4.1f;
    const float seventh = std::floor(Screen::Width() / 7);  // whole pixels, as the bar was laid out
    // The two extra pixels per seventh close the gaps that rounding down leaves. At a width of
    // 1920, a cell of 2.5 sevenths at slot 2.5 runs from 685 to 1375, and the cell at slot 5
    // starts at 1371. The bar also reaches two pixels below the screen.
    return {std::floor(slot * Screen::Width() / 7), Screen::Height() - height + 2, (seventh + 2) * slots, height};
}

void DrawBottomBar(Gui& gui, bool detailed) {
    if (gui.Button(BarCell(0, 2.5f), "HomeMainNewBlue")) {
        MenuDriver::ActivateOther("Main");
        LeaveRacing();
    }
    if (gui.Button(BarCell(2.5f, 2.5f), "GarageLargeNewBlue")) {
        MenuDriver::ActivateMain("GarageMyCar");
        LeaveRacing();
    }
    if (gui.Button(BarCell(5, 1), "ReplayChangeIcon")) WatchReplay(detailed);
    if (gui.Button(BarCell(6, 1), "NextChangeIcon")) GoToNextRace();
}

}  // namespace

void TimeSlipScreen::OnSwitchOn() {
    // The detailed slip alone shows the opponent's biography again; otherwise it waits for the next run.
    if (detailed_) DriverInput::DestroyBio = false;
    // Either way the labels stay as they are until the screen is switched on again, so later
    // changes to the figures do not show.
    if (Memory::DisplayReplayTimeTicket) {
        slip_ = detailed_ ? Memory::ReplayTimeTicketSlipDetailed : Memory::ReplayTimeTicketSlipSimple;
    } else {
        slip_ = detailed_ ? TimeTicketDisplay::CreateTimeTicketDetailed() : TimeTicketDisplay::CreateTimeTicketBasic();
    }
}

void TimeSlipScreen::OnGui(Gui& gui) {
    gui.Use("GUI_Main", 3);
    // Must come before the return below, which skips everything else in full screen; otherwise
    // there would be no button to leave it.
    OfferToCloseFullScreen(gui);
    if (GoldMenu::loadingData || Memory::FullScreen || !GoldMenu::conversion_successful) return;

    gui.SetDepth(3);
    gui.SetFontSize({"AnalysisBody", "AnalysisBodyGreen", "AnalysisBodyLeft", "AnalysisBodyCenter"}, 16);
    gui.SetFontSizes({{"TimeTicketAnalysis", 20},
                      {"TitleText", 20},
                      {"TimeTicketAnalysisCenter", 18},
                      {"DollarText", 19},
                      {"TimeslipTextCenter", 18}});
    TBOrbit::Skip = true;

    // Comes first because its black background covers the whole screen and would hide anything
    // drawn earlier.
    DrawPanels(gui);
    DrawDetailSwitch(gui, detailed_);
    if (detailed_) {
        DrawDetailedAnalysis(gui);
    } else {
        DrawAnalysisText(gui, 0.18f);
    }
    DrawPayoutColumn(gui, detailed_);
    for (const GUILabel& label : slip_) gui.Label(label.rectangle, label.style, label.text);
    // Comes last, since a press here can change the mode and flags that the panels above read.
    DrawBottomBar(gui, detailed_);
}

}  // namespace kestrune
