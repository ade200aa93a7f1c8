/*
 * Draws the left panel for the licence tests and for the career tournament rounds, choosing
 * between them by the sub-screen, and starts a licence run. The licence held decides which test is
 * offered and what it costs. Pressing start only notes the fee in feeDue_ and asks for a room; the
 * cash is taken when the room-created callback arrives, and a failed creation clears the fee
 * instead.
 */
#include "race/modes/RaceCareer.h"

#include <utility>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RacePractice.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "race/modes/RaceTexts.h"

namespace kestrune {
namespace {

/// The tree and the distance are only announced here; the race rules decide the test.
struct LicenseTest {
    TreeType tree;
    Distance distance;
    int fee;
    const char* nextClass;
    float feeX = 0.118f;
};

/// By the licence held.
constexpr std::array<LicenseTest, 5> LicenseTests{{
    {TreeType::Sportsman, Distance::QuarterMile, 100, "Street"},
    {TreeType::Sportsman, Distance::QuarterMile, 250, "Pro", 0.128f},
    {TreeType::Sportsman, Distance::QuarterMile, 500, "Super Pro"},
    {TreeType::Pro, Distance::QuarterMile, 750, "Adv. ET"},
    {TreeType::Pro, Distance::EighthMile, 1000, "Top ET"},
}};

// The licence held is the row, so class 0 gets the test with the 100 fee. A negative class becomes
// a huge size_t, so the one comparison turns it away together with classes past the last row.
// Callers must expect null.
const LicenseTest* NextTest() {
    const auto held = static_cast<size_t>(Memory::LicenseClass);
    return held < LicenseTests.size() ? &LicenseTests[held] : nullptr;
}

}  // namespace

void RaceCareer::OnGui(Gui& gui) {
    RaceScreenGUIStyles::SetStyles(gui);
    if (Memory::GameSubScreen == "License") {
        if (DrawPanelFrame(gui, Tr("License"))) DrawLeftPanelLicenseOptions(gui);
    } else if (Contains(Memory::GameSubScreen, "Tournament")) {
        if (DrawPanelFrame(gui, Tr("Career"))) DrawLeftPanelTournamentOptions(gui);
    }
}

void RaceCareer::DrawLeftPanelLicenseOptions(Gui& gui) {
    const float top = HasDelayBox() ? 0.125f : 0.225f;
    const LicenseTest* test = NextTest();
    DrawPanelLine(gui, top, LocationRow(Location::dragstrip));
    if (test) {
        DrawPanelLine(gui, top + 0.05f, TreeRow(test->tree));
        DrawPanelLine(gui, top + 0.1f, DistanceRow(test->distance));
        DrawPanelValue(gui, top + 0.15f, "Testing Fee", fmt::format("${} Cash", test->fee), test->feeX);
        DrawPanelValue(gui, top + 0.2f, "Next Class", test->nextClass);
    }
    if (HasDelayBox()) DrawDelayBoxCustom(gui, LonePlateY);

    // Without a test the fee is 0, so the start button still appears for any balance that is not
    // negative.
    const int fee = test ? test->fee : 0;
    if (Memory::ModCash < fee) {
        DrawPanelNote(gui, 0.57f, "... Not Enough Cash ...");
    } else if (gui.Button(StartButtonArea(), "StartButton")) {
        StartLicenseTest(fee);
    }
}

void RaceCareer::StartLicenseTest(int fee) {
    MenuDriver::DisableCurrentMenus();
    if (!Rooms().IsConnected()) return;
    // Must be set before the room is asked for, since OnCreatedRoom reads it.
    feeDue_ = fee;
    StartRace::PrepareSoloRun(Location::dragstrip, Opposite(RacePractice::GenerateRandomLane()), "License Pass");
    StartRace::CreateSoloRoom('C', std::to_string(Memory::verifiedPlayer));
}

void RaceCareer::OnCreatedRoom() {
    // The exchange zeroes the fee as it is charged, so a later room-created callback takes
    // nothing.
    if (feeDue_ > 0) Memory::SubtractModCash(std::exchange(feeDue_, 0));
}

}  // namespace kestrune
