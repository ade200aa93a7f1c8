// The grudge host's panel. Places are fractions of the screen, inside its scroll view.
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "online/lobbies/Grudge.h"
#include "online/lobbies/Lobbies.h"
#include "platform/device/Screen.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"

namespace kestrune {
namespace {

// One selectable row: choosing it writes `code` into the setup string at the position of the
// setting's field.
struct Choice {
    char code;
    std::string_view label;
    int scrollTarget;  ///< where the panel goes once it is chosen, in pixels of a screen 1080 high
};

// Rows appear in this order, not in that of the codes. The fourteen of them fill 0.05 to 0.75,
// where the track heading starts, so another row needs everything below moved down.
constexpr Choice RaceTypes[] = {
    {'0', "All Bracket", 0},
    {'A', "6.0 Index", 0},
    {'B', "8.50 Index", 0},
    {'1', "All Heads Up", 53},
    {'C', "Instant Green", 53},
    {'D', "Instant Green N/T", 53},
    {'2', "Ultra Street [U/S]", 107},
    {'3', "Nitrous X [N/X]", 160},
    {'4', "x275 Drag Radial [x275]", 215},
    {'5', "Outlaw Drag Radial [ODR]", 269},
    {'6', "No Time Display [N/T]", 323},
    {'7', "Outlaw Pro Mod [OPM]", 377},
    {'8', "Insane Pro Mod [IPM]", 431},
    {'9', "Radial Vs World [RvW]", 485},
};
constexpr Choice Tracks[] = {{'0', "Zed Eda Viridav", 600}, {'1', "The Rock", 600}, {'2', "City Street Race", 600}};
constexpr Choice Conditions[] = {{'0', "No Prep", 850}, {'1', "Prepped", 850}};
constexpr Choice Lengths[] = {{'0', "1/8 Mile", 850}, {'1', "1/4 Mile", 850}};

constexpr float RowHeight = 0.05f;
constexpr float HeadingHeight = 0.07f;

// Guards each edit in this panel, so that a touch which is scrolling it does not change a setting
// on the way.
bool AtRest() { return RaceMenu::TouchScrollHost < RaceMenu::RestingImpulse; }

Rect RowAt(float y) { return At(0.005f, y, 0.19f, RowHeight); }

/// Returns the top of what stands under it.
float DrawHeading(Gui& gui, float y, std::string_view text) {
    gui.Label(At(0.01f, y, 0.69f, 0.08f), "BodyText", text);
    return y + HeadingHeight;
}

Rect DrawPlateHeading(Gui& gui, float y, std::string_view text) {
    return At(0.01f, DrawHeading(gui, y, text), 0.18f, 0.09f);
}

// The choice is drawn before the scroll test, so it stays visible while the panel moves. `at`
// throws when the setup string is too short for the field.
void DrawSetting(Gui& gui, const Rect& rect, Field field, const Choice& choice) {
    char& setting = Memory::BattleSetup.at(field.position);
    if (!DrawChoice(gui, rect, choice.label, setting == choice.code) || !AtRest()) return;
    setting = choice.code;
    // Scales the target to the real screen: 600 on a screen 720 high gives 720 * 600 / 1080 = 400
    // pixels.
    RaceMenu::scrollPositionHost = Vec2(0, Screen::Height() * choice.scrollTarget / 1080);
}

void DrawRaceTypes(Gui& gui, float y) {
    // Checked on each draw, so after a change of car a type it cannot run is reset before the rows
    // are drawn and before the later sections read it.
    if (!Grudge::HasCarFor(Grudge::TypeOf(Memory::BattleSetup))) Grudge::Type.Write(Memory::BattleSetup, 0);
    for (const Choice& type : RaceTypes) {
        if (Grudge::HasCarFor(type.code)) {
            DrawSetting(gui, RowAt(y), Grudge::Type, type);
        } else {
            // A type without a fitting car is a plain label with a line through it, not a button,
            // so it cannot be chosen.
            gui.Label(RowAt(y), "Grudge", Tr(type.label));
            gui.Label(At(0.015f, y + RowHeight / 2, 0.17f, RowHeight), "HorizontalLine");
        }
        y += RowHeight;
    }
}

void DrawTracks(Gui& gui, float y) {
    for (const Choice& track : Tracks) {
        DrawSetting(gui, RowAt(y), Grudge::Track, track);
        y += RowHeight;
    }
}

// The two halves of 0.095 together take the 0.19 of a full row. The array reference accepts
// exactly two choices.
void DrawPair(Gui& gui, float y, Field field, const Choice (&pair)[2]) {
    DrawSetting(gui, At(0.005f, y, 0.095f, RowHeight), field, pair[0]);
    DrawSetting(gui, At(0.1f, y, 0.095f, RowHeight), field, pair[1]);
}

/// A press steps a character through the digits, then to `afterNine`.
void DrawCharacters(Gui& gui, const Rect& plate, Field field, char afterNine) {
    const auto pressed = DrawDigits(gui, plate, "PinMoneyBox", field.Text(Memory::BattleSetup));
    if (!pressed || !AtRest()) return;
    // `pressed` counts within the field, so the field's start is added: the third character of the
    // PIN is 8 + 2 = 10 in the setup string.
    char& character = Memory::BattleSetup.at(field.position + *pressed);
    // For the PIN, 8 becomes 9, 9 becomes a dash, and the dash, being no digit, becomes 0. Round
    // money goes from 9 straight back to 0.
    if (character >= '0' && character < '9') {
        ++character;
    } else {
        character = character == '9' ? afterNine : '0';
    }
}

void DrawCarSettings(Gui& gui) {
    if (HasDelayBox()) {
        // The editor is drawn in any case, but its value is stored only while the panel is at
        // rest.
        const float delay = DrawDelayBoxDigits(gui, DrawPlateHeading(gui, 1.53f, "Delay Box"));
        if (AtRest()) Memory::DelayBox = delay;
    }
    // The type is read after `DrawRaceTypes` has run, so the dial-in editor comes and goes in the
    // same frame as the choice.
    if (Grudge::TypeOf(Memory::BattleSetup) == Grudge::AllBracket) {
        const float dialIn = DrawDialInDigits(gui, DrawPlateHeading(gui, 1.69f, "Dial In"));
        if (AtRest()) Memory::DialIn = dialIn;
    }
}

}  // namespace

void DrawGrudgeSettings(Gui& gui) {
    const auto panel = gui.ScrollView(AtPanel(0.012f, 0.17f, 0.21f, 0.46f), RaceMenu::scrollPositionHost,
                                      At(0, 0, 0.2f, 1.9f), "Blank");
    // Each start below is the end of the section before it. The track heading at 0.75 puts its
    // rows at 0.82, and three rows of 0.05 end at 0.97, where the next heading stands. The last
    // plate ends at 1.85, inside the view's height of 1.9.
    DrawRaceTypes(gui, DrawHeading(gui, -0.02f, Tr("Class")));
    DrawTracks(gui, DrawHeading(gui, 0.75f, Tr("Race Track/Location")));
    DrawPair(gui, DrawHeading(gui, 0.97f, Tr("Track Condition")), Grudge::Condition, Conditions);
    DrawPair(gui, DrawHeading(gui, 1.09f, Tr("Distance")), Grudge::Length, Lengths);
    DrawCharacters(gui, DrawPlateHeading(gui, 1.21f, Tr("Round Money $ (x100)")), Grudge::RoundMoney, '0');
    // Changes the heading only; the digits are edited alike in both cases.
    const char* pinHeading = Memory::MaxCarCount == 2 ? "Entry Pin# (Optional)" : "Entry Pin# (Required)";
    DrawCharacters(gui, DrawPlateHeading(gui, 1.37f, Tr(pinHeading)), Grudge::Pin, '-');
    DrawCarSettings(gui);
}

}  // namespace kestrune
