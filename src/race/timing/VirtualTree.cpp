/*
 * Draws the tree or stop light over the screen from the lanes' state in TimingSystem, which it
 * reads but does not change. OnGui decides whether anything is drawn and picks the street or strip
 * version. Each version lays an unlit picture down first and puts the lit lamps over it, so the
 * order of the labels matters.
 */
#include "race/timing/VirtualTree.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "race/scene/CameraView.h"
#include "race/timing/ModeRules.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TreeLamps.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

using namespace TreePhase;

constexpr char TextStyle[] = "TimeSlipTextCent";
constexpr float CountShownFrom = 8;

std::string HeadingOf(const ModeRules& rules) {
    // Only a custom race with breakouts names its index; the rest take the heading from their
    // rules.
    if (rules.key != "Custom Race" || !rules.Has(ModeRules::Breakout)) return std::string(rules.treeHeading);
    return "Index " + RoomList::DialIn2String(RaceCustomWarzone::hostRaceParameters.restrictions.IndexDialIn());
}

void DrawHeading(Gui& gui) {
    const ModeRules rules = RulesOf();
    if (rules.Has(ModeRules::DialHeading)) {
        gui.Label(At(0.82f, 0.01f, 0.08f, 0.03f), TextStyle, Format(Memory::DialLeft, "0.00"));
        gui.Label(At(0.91f, 0.01f, 0.08f, 0.03f), TextStyle, Format(Memory::DialRight, "0.00"));
    } else {
        gui.Label(At(0.82f, 0.01f, 0.17f, 0.03f), TextStyle, HeadingOf(rules));
    }
    if (rules.key != "Custom Race") return;
    // The host's own choice: a tree that he left unset races as a pro tree but is not named one.
    const TreeType hosts = RaceCustomWarzone::hostRaceParameters.lobbyOptions.Tree();
    // Any value other than Sportsman and Pro reads "Instant".
    const char* tree = hosts == TreeType::Sportsman ? "Sportsman" : hosts == TreeType::Pro ? "Pro\nTree" : "Instant";
    gui.Label(At(0.9f, 0.232f, 0.01f, 0.4f), "TimeSlipTextCentWrapped", tree);
}

const char* ColumnStyle(int phase) {
    switch (phase) {
        case ThirdAmber: return "TreeL1";
        case SecondAmber: return "TreeL2";
        case FirstAmber: return "TreeL3";
        case Green: return "TreeLG";
        case Red: return "TreeLR";
        // An instant green tree has no ambers to light, so its column stays dark until the green.
        case ProAmbers: return TreeLamps::IsInstantGreen() ? "TreeL0" : "TreeLP";
        default: return "TreeL0";
    }
}

void DrawStripTree(Gui& gui) {
    gui.Label(At(0.82f, -0.01f, 0.17f, 0.78f), "Tree");
    DrawHeading(gui);
    for (Lane lane : BothLanes) {
        const LaneTiming& timing = TimingSystem::Of(lane);
        const bool left = lane == Lane::Left;
        // The right column has a negative width: it reaches from 0.985 back to 0.935.
        const Rect column = left ? At(0.826f, 0.315f, 0.05f, 0.43f) : At(0.985f, 0.315f, -0.05f, 0.43f);
        // Held as a view so that the test below compares the text and not two pointers.
        const std::string_view lamps = ColumnStyle(timing.phase);
        gui.Label(column, "TreeL0");
        if (lamps != "TreeL0") gui.Label(column, lamps);

        const float bulbX = left ? 0.826f : 0.9248f;
        if (timing.preStaged) gui.Label(At(bulbX, 0.1068f, 0.06f, 0.05f), "YellowOn");
        if (timing.staged) gui.Label(At(bulbX, 0.2415f, 0.06f, 0.05f), "YellowOn");
    }
    // The staging limit runs on to -1 before it starts the waiting lane, so the count is held at 0
    // for that last second.
    if (Options::IsMultiplayer() && TimingSystem::TreeCountStart < CountShownFrom) {
        gui.Label(At(0.82f, 0.12f, 0.17f, 0.03f), TextStyle, Format(std::max(TimingSystem::TreeCountStart, 0.f), "0"));
    }
}

// The order decides: from Green on, Red included, the beams no longer matter, and a staged car is
// told to stop even if backUp is set.
const char* HintFor(const LaneTiming& timing) {
    if (timing.phase >= Green) return "Go";
    if (timing.staged) return "Stop";
    if (timing.backUp) return "Reverse";
    return timing.preStaged ? "PreStage" : "Stage";
}

void DrawStopLight(Gui& gui) {
    const float w = Screen::Width();
    const float h = Screen::Height();
    gui.Label(At(0.855f, 0.05f, 0.145f, 0.09f), "Pipe");
    for (Lane lane : BothLanes) {
        const LaneTiming& timing = TimingSystem::Of(lane);
        // The height is taken from the screen's width too, which keeps the lamp's shape on any
        // screen: at 1920 by 1080 it is 134.4 wide and 384 high.
        const Rect lamp{(lane == Lane::Left ? 0.8325f : 0.9175f) * w, 0.14f * h, 0.07f * w, 0.2f * w};
        const float bottom = lamp.y + lamp.height;
        gui.Label(lamp, "LightOff");
        gui.Label({lamp.x + 0.025f * w, bottom, 0.02f * w, 0.03f * h}, "Connector");
        gui.Label({lamp.x, bottom + 0.01f * h, lamp.width, lamp.width}, HintFor(timing));

        // One lamp at a time, as on the street light itself.
        const bool starting = timing.phase >= FirstAmber && timing.phase <= Red;
        // From FirstAmber to Red the phase alone picks the lamp, so a staged car shows yellow at
        // FirstAmber. In other phases staged gives red and pre-staged alone gives yellow.
        if (timing.phase == Green) {
            gui.Label(lamp, "GreenLight");
        } else if (starting ? timing.phase == Red : timing.staged) {
            gui.Label(lamp, "RedLight");
        } else if (starting || timing.preStaged) {
            gui.Label(lamp, "YellowLight");
        }
    }
}

}  // namespace

void DrawHelmetFrame(Gui& gui) {
    // One picture serves both halves: the negative width runs it from the middle to the left edge.
    gui.Label(At(0.5f, 0, -0.5f, 1), "HelmetView");
    gui.Label(At(0.5f, 0, 0.5f, 1), "HelmetView");
}

void VirtualTree::OnGui(Gui& gui) {
    if (!Rooms().InRoom()) return;
    // Nothing is timed in a room that gathers a field, so no lamp may stay lit from a car that races through it.
    if (!InTimedRoom()) return TreeLamps::DarkenAll();
    // A replay gets neither the helmet frame nor the tree.
    if (Memory::Replay) return;
    gui.Use("GUI_Timing", 2);
    gui.SetFontSize({TextStyle, "TimeSlipTextCentWrapped"}, 18);
    // Drawn before the tree so that it lies beneath it, and before the check below so that it
    // shows even with the tree switched off.
    if (Memory::CameraView == CameraView::InsideHelmet) DrawHelmetFrame(gui);
    if (!Memory::VirtualTree || !TimingSystem::Of(Memory::Lane).treeOn) return;
    (Scenes::Current() == SceneName::City ? DrawStopLight : DrawStripTree)(gui);
}

}  // namespace kestrune
