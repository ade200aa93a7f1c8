// The scrolling form in which a host sets a tournament up.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/ScreenKeyboard.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/SettingTexts.h"

namespace kestrune {
namespace {

using Host = RaceCustomWarzone;

// In characters; `DrawName` cuts a longer name to this length.
constexpr size_t LongestName = 25;
constexpr float RowPitch = 0.058f;
// Compared with `TouchScrollLeft`, so it is in pixels a GUI event. It decides both when a drag is
// too slow to count and when the form takes taps again.
constexpr float RestingGlide = 0.15f;  ///< a slower panel stands still

// The values that a setting steps through, in order
constexpr std::array RaceTypes{RaceType::HeadsUp, RaceType::Bracket, RaceType::Index};
constexpr std::array Tracks{Location::dragstrip, Location::theRock, Location::street};
constexpr std::array Trees{TreeType::Sportsman, TreeType::Pro, TreeType::InstantGreen};
constexpr std::array Distances{Distance::EighthMile, Distance::QuarterMile};
constexpr std::array Vehicles{RaceVehicleTypeRestriction::none, RaceVehicleTypeRestriction::SteelBodyOnly,
                              RaceVehicleTypeRestriction::BigWheelOnly, RaceVehicleTypeRestriction::PromodOnly,
                              RaceVehicleTypeRestriction::DragsterOnly};
// Applied to the four digits of the entry fee.
constexpr std::array Multipliers{1, 100, 10'000};

/// The value after `current`, or the first if it is none of them.
template <class Value, size_t Count>
Value After(Value current, const std::array<Value, Count>& cycle) {
    // Wraps round: after 100 comes 10'000, and after 10'000 comes 1. The end is tested first,
    // since `found[1]` must not be read there.
    const auto found = std::ranges::find(cycle, current);
    return found == cycle.end() || found + 1 == cycle.end() ? cycle.front() : found[1];
}

// An admin may ask for gold even while gold tournaments are switched off for everyone else.
bool MayAskForGold() { return Host::CanRunGoldTournaments() || Host::HasAdminPrivilegeForCustomTournaments(); }

/// The form's controls. They take no taps while it glides.
struct Form {
    Gui& gui;
    bool atRest;

    static Rect RowAt(float y) { return At(0.012f, y, 0.69f, 0.035f); }

    bool Button(const Rect& rect, std::string_view style, std::string_view text = {}) const {
        // The button comes first in the condition, so that it is still drawn while the form glides
        // and only its press is dropped.
        return gui.Button(rect, style, text) && atRest;
    }

    /// The swap icon at a row's end. It is sized by the width of a 16:9 screen, so that on a wider one it stays
    /// within its row, clear of the host button below the panel.
    static Rect SwapAt(float y) {
        const Vec2 screen = ScreenSize();
        // A 2400 by 1080 screen counts as 1080 * 16 / 9 = 1920 wide, which gives an icon of 57.6
        // by 38.4 pixels. A 1600 by 1200 screen is narrower than 16:9 and keeps its 1600, for 48
        // by 32.
        const float side = std::min(screen.x, screen.y * 16 / 9);
        Rect icon = At(0.163f, y, 0, 0);
        icon.width = 0.03f * side;
        icon.height = 0.02f * side;
        return icon;
    }

    /// A setting that steps through its values. Its text ends at the swap icon, and is set smaller where it would
    /// run under it, as on a squarer screen.
    bool Row(float y, const std::string& text) const {
        const Rect icon = SwapAt(y);
        Rect row = RowAt(y);
        // Leaves a gap of a quarter of the icon's height between the text and the icon.
        row.width = icon.x - icon.height / 4 - row.x;
        const bool rowPressed = Button(row, "SettingRow", text);
        // The icon is asked first. The other way round, a press on the row would end the condition
        // early and the icon would be missing from that event.
        return Button(icon, "Swap") || rowPressed;
    }

    /// The next value when the row is pressed. A value outside the cycle has no row, since the form has no word for it.
    template <class Value, size_t Count>
    std::optional<Value> Step(float y, const std::string& text, Value current,
                              const std::array<Value, Count>& cycle) const {
        if (std::ranges::find(cycle, current) == cycle.end() || !Row(y, text)) return std::nullopt;
        return After(current, cycle);
    }

    // Returns the place of the tapped digit, counted from the left, and not its value. Callers use
    // it as an index into their array.
    std::optional<int> Digits(float y, std::string_view style, const std::string& digits) const {
        const auto pressed = DrawDigits(gui, At(0.01f, y, 0.18f, 0.09f), style, digits);
        return atRest ? pressed : std::nullopt;
    }
};

// The digits are joined without a separator, so 0, 8, 5, 0 becomes 0850.
std::string TextOf(const std::array<int, 4>& digits) { return fmt::to_string(fmt::join(digits, "")); }

void DrawName(const Form& form) {
    std::string& name = Host::hostingCustomTournamentName;
    std::shared_ptr<ScreenKeyboard>& keyboard = MainMenu::keyboard;
    form.gui.Label(Form::RowAt(0), "BodyText", Tr("Tournament Name"));
    const Rect field = At(0.006f, 0.043f, 0.188f, 0.05f);
    if (form.Button(field, "Textfield")) keyboard = ScreenKeyboard::Open(name);
    // Taking the keyboard out of the shared pointer makes its text count once. A cancelled or
    // empty input leaves the earlier name in place.
    if (keyboard && keyboard->Done() && !keyboard->Cancelled() && !keyboard->text.empty())
        name = FirstCharacters(std::exchange(keyboard, nullptr)->text, LongestName);
    form.gui.Label(field, "TournamentName", name);
}

void DrawRaceType(const Form& form, const std::string& text, LobbyViewableRestrictions& rules) {
    if (const auto next = form.Step(0.116f, text, rules.TypeOfRace(), RaceTypes)) rules.SetTypeOfRace(*next);
    // Other race types have no dial, and leave the stored index as it was.
    if (rules.TypeOfRace() != RaceType::Index) return;
    DialDigits& dial = Host::indexDial;
    if (const auto digit = form.Digits(0.1665f, "DialIn", TextOf(dial))) {
        if (*digit == 0) {
            // The first digit only switches between 0 and 1, while the others step through
            // `IncrementDigit`. The limits are applied after either change.
            dial[0] = dial[0] == 0;
        } else {
            RaceMenu::IncrementDigit(dial[*digit]);
        }
        Host::RestrictIndexDial();
    }
    // Written in each event and not just after a tap, so a form newly switched to the index type
    // has its index at once.
    rules.SetIndexDialIn(dial);
}

void DrawSettings(const Form& form, const SettingTexts& texts, float top, RaceRoomParameters& settings) {
    LobbyViewableParameters& options = settings.lobbyOptions;
    LobbyViewableRestrictions& rules = settings.restrictions;
    // Counts rows down from `top`: with `top` at 0.174, row 3 lies at 0.174 + 3 * 0.058 = 0.348.
    const auto rowY = [top](int index) { return top + static_cast<float>(index) * RowPitch; };
    if (const auto next = form.Step(rowY(0), texts.location, options.Track(), Tracks)) options.SetTrack(*next);
    // Any tree that is not one of the first two is shown as the instant green.
    if (form.Row(rowY(1), texts.tree)) options.SetTree(After(options.Tree(), Trees));
    if (const auto next = form.Step(rowY(2), texts.distance, options.RaceDistance(), Distances))
        options.SetRaceDistance(*next);
    if (form.Row(rowY(3), texts.condition)) rules.SetPrepped(!rules.IsPrepped());
    if (const auto next = form.Step(rowY(4), texts.vehicle, rules.VehicleRestriction(), Vehicles))
        rules.SetVehicleRestriction(*next);
    const std::string currency = SettingRow("Entry Fee Type", CurrencyName(settings));
    // Without the right to gold the row is a plain label, except when gold is already set, so that
    // the host can still switch it off.
    if (!rules.IsGoldWager() && !MayAskForGold()) {
        form.gui.Label(Form::RowAt(rowY(5)), "BodyText", currency);
    } else if (form.Row(rowY(5), currency)) {
        rules.SetGoldWager(!rules.IsGoldWager());
    }
}

void DrawFee(const Form& form, float top, int& multiplier, RaceRoomParameters& settings) {
    const auto digit = form.Digits(top, "PinMoneyBox", TextOf(Host::entryFee));
    // Shows the fee as it stood before this event's taps, which are applied at the end of the
    // function.
    form.gui.Label(At(0, top + RowPitch, 0.2f, 0.12f), "BodyTextCenter", EntryFeeLine(settings));
    const auto multiplied =
        form.Step(top + 0.035f + 2 * RowPitch, fmt::format("{}   x{}", Tr("Fee Multiplier"), multiplier), multiplier,
                  Multipliers);
    // Changing the fee without the right to gold turns it back into a cash fee.
    if (digit && !MayAskForGold()) settings.restrictions.SetGoldWager(false);
    if (digit) RaceMenu::IncrementDigit(Host::entryFee[*digit]);
    if (multiplied) multiplier = *multiplied;
    // The wager is derived from the digits and the multiplier together, so a change to either
    // works it out again.
    if (digit || multiplied) settings.Wager = RaceMenu::CalculateWager(Host::entryFee, multiplier);
}

void DrawPin(const Form& form, float top) {
    form.gui.Label(At(0, top - 0.005f, 0.2f, 0.12f), "BodyTextCenter", Tr("Entry Pin# (Optional)"));
    // Edits the PIN of the room list itself; the settings receive it when the host button is
    // pressed. A digit may also be empty, hence the nullable step.
    if (const auto digit = form.Digits(top + 0.08f, "PinMoneyBox", RaceMenu::PinNumberToString(RoomList::pin)))
        RaceMenu::IncrementNullableDigit(RoomList::pin[*digit]);
}

// The area in which a drag scrolls the form. On a screen 1200 wide with no left offset it ends at
// 0.202 * 1200 = 242.4 pixels.
bool IsWithinLeftHandPanel(const Touch& touch) {
    const Vec2 screen = ScreenSize();
    return touch.position.x > 0 && touch.position.x < Memory::OffsetLeft + 0.202f * screen.x &&
           touch.position.y > 0.075f * screen.y && touch.position.y < 0.735f * screen.y;
}

}  // namespace

void RaceCustomWarzone::StepScrolling() {
    scrollPositionLeft.y += TouchScrollLeft;
    // The glide fades by a twentieth of its new value per event: from 1 it takes 39 events to fall
    // below `RestingGlide`.
    TouchScrollLeft /= 1.05f;
    const auto touches = Input::Touches();
    if (touches.empty() || touches[0].phase != Touch::Phase::Moved || !IsWithinLeftHandPanel(touches[0])) return;
    // A drag sets the glide anew instead of adding to it. A move of 35 pixels on a screen 1200
    // wide gives 35 * 1 / 3.5 = 10 an event, and twice that on one 2400 wide.
    TouchScrollLeft = touches[0].delta.y * (ScreenSize().x / 1200) / 3.5f;
    if (std::abs(TouchScrollLeft) < RestingGlide) TouchScrollLeft = 0;
}

void RaceCustomWarzone::DrawHostPanel(Gui& gui) {
    RaceRoomParameters& settings = hostRaceParameters;
    // Read once, before the controls can change the type, so the whole form keeps one layout
    // during an event and makes room for the dial in the next.
    const bool hasDial = settings.restrictions.TypeOfRace() == RaceType::Index;
    const auto view = gui.ScrollView(AtPanel(0.012f, 0.17f, 0.21f, 0.44f), scrollPositionLeft,
                                     At(0, 0, 0.2f, hasDial ? 1 : 0.9f), "Blank");
    const Form form{gui, std::abs(TouchScrollLeft) < RestingGlide};
    // Built before the controls are drawn, so a changed setting shows its new text from the next
    // event on.
    const SettingTexts texts(settings);
    // The dial pushes the settings down from 0.174 to 0.0425 + 4 * 0.058 = 0.2745. Six rows of
    // settings follow, then the fee over three, so the PIN starts nine rows below `top`.
    const float top = hasDial ? 0.0425f + 4 * RowPitch : 3 * RowPitch;
    DrawName(form);
    DrawRaceType(form, texts.raceType, settings.restrictions);
    DrawSettings(form, texts, top, settings);
    DrawFee(form, top + 6 * RowPitch, feeMultiplier, settings);
    DrawPin(form, top + 9 * RowPitch);
}

}  // namespace kestrune
