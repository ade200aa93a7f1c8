/*
 * Draws the hosting side of the bracket, index, heads-up and big-wheel lobbies, and starts a room
 * when the player presses a lane or the start button. `LobbyScreen` calls `DrawHostPanel` with the
 * current lobby, and each control is drawn and acted on in the same call. The first three end in
 * the shared lane row, which builds and hosts the room. The big wheel builds its own, from a PIN
 * kept in `RoomList`, a tree choice kept in `Memory` and wager digits kept in the `RacePro`
 * object. Tests that forbid hosting return before the control that would host.
 */
#include "online/lobbies/Lobbies.h"

#include <algorithm>
#include <utility>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/Utils.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Format.h"
#include "platform/gui/Style.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

void DisplayPinSelector(Gui& gui) {
    DrawPanelNote(gui, 0.205f, "Entry Pin# (Optional)");
    const auto pressed = DrawDigits(gui, DigitPlate(0.29f), "PinMoneyBox", RaceMenu::PinNumberToString(RoomList::pin));
    // A PIN digit may also be unset, hence the nullable step here and the plain one for the wager.
    if (pressed) RaceMenu::IncrementNullableDigit(RoomList::pin[*pressed]);
}

/// A square sized by the height reaches past its caption's place on a screen narrower than 16:9; the caption then
/// starts a tenth of the square to its right, as near as on a 16:9 screen.
Rect CaptionBeside(const Rect& square, Rect caption) {
    // With a square at 100 that is 60 wide, the caption starts no further left than 100 + 66 =
    // 166. Only its start moves; its width stays.
    caption.x = std::max(caption.x, square.x + square.width * 1.1f);
    return caption;
}

/// The wager's heading keeps to one line, set smaller where it would not fit: on a screen squarer than 16:9 a second
/// line would lie under the digits below it.
void DrawWagerHeading(Gui& gui) {
    // This is the shared style itself, not a copy. Both old values are put back at the end, or
    // later labels in "BodyTextCenter", such as the wager's total, would shrink as well.
    Style& style = gui.StyleOf("BodyTextCenter");
    const bool wraps = std::exchange(style.wrap, false);
    const bool fits = std::exchange(style.shrinkToFit, true);
    DrawPanelNote(gui, 0.365f, "Round Money $ (x10000)");
    style.wrap = wraps;
    style.shrinkToFit = fits;
}

// Both choices show one flag, so exactly one of them is lit, and pressing the lit one changes
// nothing.
void DisplayTreeSelector(Gui& gui) {
    bool& instant = Memory::BigWheelInstantGreen;
    if (DrawChoice(gui, AtPanel(0.022f, 0.16f, 0.09f, 0.055f), "Instant Green", instant)) instant = true;
    if (DrawChoice(gui, AtPanel(0.112f, 0.16f, 0.095f, 0.055f), "Pro Tree", !instant)) instant = false;
}

}  // namespace

void BracketRace::DrawHostPanel(Gui& gui, const Lobby& lobby) {
    DrawInformation(gui, lobby);
    DrawDialEditors(gui, RaceMenu::PartIndex);
    DrawLaneRow(gui, lobby);
}

void RaceIndex::DrawHostPanel(Gui& gui, const Lobby& lobby) {
    DrawInformation(gui, lobby);
    DrawNoEditors(gui);
    DrawLaneRow(gui, lobby);
}

void RacePro::DrawHostPanel(Gui& gui, const Lobby& lobby) {
    if (lobby.roomType == RoomType::BigWheel) return DrawBigWheelPanel(gui, lobby);
    DrawHeadsUpPanel(gui, lobby);
}

void RacePro::DrawHeadsUpPanel(Gui& gui, const Lobby& lobby) {
    bool& steelOnly = Memory::HeadsUpSteelBodyOnly;
    const Rect toggle = OptionAt(0.024f, 0.15f).Moved(Memory::OffsetLeft, 0);
    steelOnly = gui.Toggle(toggle, "OptionButton", steelOnly);
    // The caption acts as a second switch for the same flag. It flips the value the toggle has
    // just returned, and the tests below see the result in the same frame.
    if (gui.Button(CaptionBeside(toggle, AtPanel(0.049f, 0.15f, 0.12f, 0.04f)), "BodyText", "Steel Body Only"))
        steelOnly = !steelOnly;
    // Leaving here keeps the lane row away, so a car without a steel body cannot host while the
    // option is on. The option itself is already drawn and can be switched off again.
    if (steelOnly && !Memory::IsSteelBody()) return DrawObjection(gui, {"Current vehicle is", "not steel body."});

    DrawInformation(gui, lobby);
    DrawHeadsUpEditor(gui);
    using enum RaceVehicleTypeRestriction;
    DrawLaneRow(gui, lobby, steelOnly ? SteelBodyOnly : none);
}

void RacePro::DrawBigWheelPanel(Gui& gui, const Lobby& lobby) {
    if (DrawGuardLine(gui)) return;
    if (!RoomList::BigWheelRoomRequirements()) {
        DrawObjection(gui, {"Current vehicle does not meet", "class requirements."});
        // The name of the rule is added only when the body is what fails; other unmet requirements
        // get the general objection alone.
        if (!Memory::IsSteelBody()) DrawRestrictionName(gui, "Steel Body Only", 0.635f);
        return;
    }
    // The editors are drawn before the cash test, so a player who is short of cash can still lower
    // the wager.
    DisplayWagerSelector(gui);
    DisplayPinSelector(gui);
    DisplayTreeSelector(gui);

    if (RaceMenu::IsFlashingText(gui)) return;
    // A wager equal to the player's cash is accepted.
    if (Wager() > Memory::ModCash) return gui.Label(StartButtonArea(), "BodyTextCenterRed", Tr("Not Enough Cash"));
    // While a tournament start is awaited, the button is not even drawn, because `||` stops at the
    // first test.
    if (RaceCustomWarzone::IsWaitingForTournamentStart() || !gui.Button(StartButtonArea(), "HostRaceButton")) return;

    RaceRoomParameters room = lobby.RoomFor(RandomBool::Generate() ? Lane::Left : Lane::Right);
    room.lobbyOptions.SetPin(RaceMenu::PinNumberToString(RoomList::pin));
    // `RoomFor` has already set the lobby's own tree, so only the other choice needs setting.
    if (Memory::BigWheelInstantGreen) room.lobbyOptions.SetTree(TreeType::InstantGreen);
    room.Wager = Wager();
    lobby.Host(room);
}

void RacePro::DisplayWagerSelector(Gui& gui) {
    std::string digits;
    for (const int digit : grudgeMoney_) digits += std::to_string(digit);
    DrawWagerHeading(gui);
    const auto pressed = DrawDigits(gui, DigitPlate(0.45f), "PinMoneyBox", digits);
    if (pressed) RaceMenu::IncrementDigit(grudgeMoney_[*pressed]);
    // Comes after the press is handled, so the total already includes a digit changed in this
    // frame.
    gui.Label(AtPanel(0.012f, 0.52f, 0.2f, 0.12f), "BodyTextCenter", Tr("Round Money: $") + FormatGrouped(Wager()));
}

// Computed from the digits on each call, so the total shown, the cash test and the hosted room
// cannot disagree.
int RacePro::Wager() const { return RaceMenu::CalculateWager(grudgeMoney_, 10'000); }

}  // namespace kestrune
