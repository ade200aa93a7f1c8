/*
 * Sets up practice runs and races against the computer, and asks for their room. The two
 * components hand the test-and-tune screen to each other in OnFrame, by Memory::isBasicMenu and
 * Memory::GameSubScreen. OnGui draws the settings and applies presses at once. Settings live in
 * Memory, except track and tree, which RacePractice keeps in its own fields until a run starts. A
 * start closes the menus, checks the connection, stores what the room options do not carry, and
 * ends in Host.
 */
#include "race/modes/RacePractice.h"

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "online/lobbies/Grudge.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "race/modes/RaceTexts.h"

namespace kestrune {
namespace {

/// The title moves aside for the "Detailed" switch.
constexpr float TestAndTuneTitleX = -0.03f;

struct Difficulty {
    const char* row;
    const char* payout;
};

// Indexed by Memory::Difficulty, so the order is part of that value's meaning. The lookup uses
// `at`, which throws for an index outside 0 to 2.
constexpr std::array<Difficulty, 3> Difficulties{{
    {"Class   Street (Easy)", "$250 / Pass"},
    {"Class   Pro (Medium)", "$500 / Pass"},
    {"Class   S/Pro (Hard)", "$1000 / Pass"},
}};

/// The value after `value` among 1 to `last`.
template <class Enum>
Enum Next(Enum value, Enum last) {
    // With a last value of 3 the steps are 1, 2, 3, 1. The enum's values must run without gaps
    // from 1, and 0 is never returned.
    return static_cast<Enum>(value < last ? static_cast<int>(value) + 1 : 1);
}

/// Closes the set-up screen, and tells whether a room can be made.
bool LeaveForRace() {
    // The menus close whether or not there is a connection. Callers stop on false before they
    // change any run setting.
    MenuDriver::DisableCurrentMenus();
    return Rooms().IsConnected();
}

void Host(RoomType type, Location track, Lane lane, TreeType tree, const std::string& loadingText) {
    RaceRoomParameters room;
    room.lobbyOptions.SetRoomType(type);
    room.lobbyOptions.SetTrack(track);
    room.lobbyOptions.SetLane(lane);
    room.lobbyOptions.SetTree(tree);
    StartRace::NewRace(room, loadingText);
}

/// A quarter mile on the first strip, by the sportsman tree, in either lane.
void StartStandardRun(RoomType type, const std::string& loadingText) {
    if (!LeaveForRace()) return;
    // Host takes no distance, so it is left in Memory before the room is requested.
    Memory::testTuneDistance = Distance::QuarterMile;
    Host(type, Location::dragstrip, RacePractice::GenerateRandomLane(), TreeType::Sportsman, loadingText);
}

/// Each skin has the switch in its own position.
bool DrawDetailedSwitch(Gui& gui) {
    gui.Label(AtPanel(0.06f, 0.08f, 0.2f, 0.12f), "TitleText", Tr("Detailed"));
    gui.Label(AtPanel(0.14f, 0.12f, 0.04f, 0.035f), "AdvancedToggle");
    // The picture is only a label. This button lies over it with a margin, from 0.132 to 0.188
    // across around the picture's 0.14 to 0.18, and takes the press.
    return gui.Button(AtPanel(0.132f, 0.08f, 0.056f, 0.075f), "Blank");
}

void DrawLeftPanelComputerVsOptions(Gui& gui) {
    // Fetched before the row can be pressed, so the row and the payout of one pass belong to the
    // same class. The new class shows on the next pass.
    const Difficulty& difficulty = Difficulties.at(Memory::Difficulty);
    if (DrawSwapRow(gui, AtPanel(0.024f, 0.125f, 0.69f, 0.12f), 0.165f, difficulty.row)) {
        // Wraps from 2 back to 0.
        Memory::Difficulty = (Memory::Difficulty + 1) % std::ssize(Difficulties);
    }
    DrawPanelLine(gui, 0.175f, TreeRow(TreeType::Sportsman));
    DrawPanelLine(gui, 0.225f, DistanceRow(Distance::QuarterMile));
    DrawPanelValue(gui, 0.275f, "Entry Fee", "$0 Cash");
    DrawPanelValue(gui, 0.325f, "Payout", difficulty.payout, 0.095f);
    DrawDialEditors(gui, Memory::PartIndex);
    if (gui.Button(StartButtonArea(), "StartButton"))
        StartStandardRun(RoomType::VsComputer, "Computer vs " + Memory::UserName);
}

}  // namespace

// The upper bound is left out: of 0 to 6, the odd 1, 3 and 5 give the right lane and the other
// four the left.
Lane RacePractice::GenerateRandomLane() { return Random::Int(0, 7) % 2 == 1 ? Lane::Right : Lane::Left; }

void RacePractice::OnFrame() {
    // RacePracticeBasic::OnFrame tests the exact opposite, so the two screens cannot keep passing
    // control back and forth.
    if (Memory::isBasicMenu && Memory::GameSubScreen == "TandT") MenuDriver::ActivateSub("RacePracticeBasic");
}

void RacePractice::OnGui(Gui& gui) {
    RaceScreenGUIStyles::SetStyles(gui);
    if (Memory::GameSubScreen == "TandT") {
        if (DrawPanelFrame(gui, "Test & Tune", TestAndTuneTitleX)) DrawLeftPanelTestAndTuneOptions(gui);
    } else if (Memory::GameSubScreen == "Computer") {
        if (DrawPanelFrame(gui, Tr("vs Computer"))) DrawLeftPanelComputerVsOptions(gui);
    }
}

void RacePractice::DrawLeftPanelTestAndTuneOptions(Gui& gui) {
    if (DrawDetailedSwitch(gui)) Memory::SetIsBasicMenu(true);

    const auto swapRow = [&](float y, std::string_view text) {
        return DrawSwapRow(gui, AtPanel(0.024f, y, 0.69f, 0.035f), y, text);
    };
    if (swapRow(0.185f, LocationRow(trackIndex_))) trackIndex_ = Next(trackIndex_, Location::freeRoam);
    if (swapRow(0.243f, TreeRow(treeIndex_))) treeIndex_ = Next(treeIndex_, TreeType::InstantGreen);

    std::string& setup = Memory::BattleSetup;
    // The choice is read from the setup string and written back on every pass. Without a press,
    // the value written is the one just read.
    Grudge::Condition.Write(setup, DrawChoicePair(gui, 0.37f, "No Prep", "Prepped", Grudge::Condition.Read(setup)));
    // The comparison gives 0 or 1, the index of the chosen entry, and the result stays one of
    // these, so it converts back to bool without loss.
    const bool quarter =
        DrawChoicePair(gui, 0.3085f, "1/8 Mile", "1/4 Mile", Memory::testTuneDistance == Distance::QuarterMile);
    Memory::testTuneDistance = quarter ? Distance::QuarterMile : Distance::EighthMile;

    // A practice run has no dial-in, so here the delay box comes first.
    DrawDialEditors(gui, Memory::PartIndex, 2);
    if (const Lane lane = DrawLaneButtons(gui); lane != Lane::None) StartTestRun(lane);
}

void RacePractice::StartTestRun(Lane lane) const {
    if (!LeaveForRace()) return;
    // Must be set before Host is called below, which reads it to choose the room's track. A
    // free-roam room is given Location::none, while TestTrackIndex keeps the real choice, from
    // which a new RacePractice starts.
    Memory::freeRoam = trackIndex_ == Location::freeRoam;
    Memory::TestTreeIndex = treeIndex_;
    Memory::TestTrackIndex = static_cast<int>(trackIndex_);
    Host(RoomType::Practice, Memory::freeRoam ? Location::none : trackIndex_, lane, treeIndex_, "Test and Tune");
}

void RacePracticeBasic::OnFrame() {
    if (!Memory::isBasicMenu || Memory::GameSubScreen != "TandT") MenuDriver::ActivateSub("RacePractice");
}

void RacePracticeBasic::OnGui(Gui& gui) {
    gui.Use("GUI_RaceBasic", 2);
    gui.SetFontSize("TitleText", 20);
    // The sub-screen is tested first, so nothing of the panel is drawn on another one.
    if (Memory::GameSubScreen != "TandT" || !DrawPanelFrame(gui, Tr("Test & Tune"), TestAndTuneTitleX)) return;
    if (DrawDetailedSwitch(gui)) Memory::SetIsBasicMenu(false);
    gui.Label(AtPanel(0.022f, 0.2f, 0.18f, 0.38f), "PanelPicture");
    // Starts the standard run and ignores the track, tree and lane choices of the detailed screen.
    if (gui.Button(StartButtonArea(), "StartButton")) StartStandardRun(RoomType::Practice, "Test and Tune");
}

}  // namespace kestrune
