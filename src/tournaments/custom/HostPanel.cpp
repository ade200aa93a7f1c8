// The scrolling form in which a host sets a tournament up.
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

constexpr size_t LongestName = 25;
constexpr float RowPitch = 0.058f;
constexpr float RestingGlide = 0.15f;  ///< a slower panel stands still

template <class Value>
Value After(Value current, std::initializer_list<Value> cycle) {
    const auto found = std::ranges::find(cycle, current);
    return cycle.end() - found > 1 ? found[1] : *cycle.begin();
}

bool MayAskForGold() { return Host::CanRunGoldTournaments() || Host::HasAdminPrivilegeForCustomTournaments(); }

/// The form's controls. They take no taps while it glides.
struct Form {
    Gui& gui;
    bool atRest;

    static Rect RowAt(float y) { return At(0.012f, y, 0.69f, 0.035f); }

    bool Button(const Rect& rect, std::string_view style, std::string_view text = {}) const {
        return gui.Button(rect, style, text) && atRest;
    }

    /// A setting that steps through its values.
    bool Row(float y, const std::string& text) const {
        Rect icon = At(0.163f, y, 0.03f, 0);
        icon.height = icon.width * 2 / 3;
        const bool rowPressed = Button(RowAt(y), "BodyText", text);
        return Button(icon, "Swap") || rowPressed;
    }

    std::optional<int> Digits(float y, std::string_view style, const std::string& digits) const {
        const auto pressed = DrawDigits(gui, At(0.01f, y, 0.18f, 0.09f), style, digits);
        return atRest ? pressed : std::nullopt;
    }
};

std::string TextOf(const std::array<int, 4>& digits) { return fmt::to_string(fmt::join(digits, "")); }

void DrawName(const Form& form) {
    std::string& name = Host::hostingCustomTournamentName;
    std::shared_ptr<ScreenKeyboard>& keyboard = MainMenu::keyboard;
    form.gui.Label(Form::RowAt(0), "BodyText", Tr("Tournament Name"));
    const Rect field = At(0.006f, 0.043f, 0.188f, 0.05f);
    if (form.Button(field, "Textfield")) keyboard = ScreenKeyboard::Open(name);
    if (keyboard && keyboard->Done() && !keyboard->Cancelled() && !keyboard->text.empty())
        name = FirstCharacters(std::exchange(keyboard, nullptr)->text, LongestName);
    form.gui.Label(field, "TournamentName", name);
}

void DrawRaceType(const Form& form, const std::string& text, LobbyViewableRestrictions& rules) {
    using enum RaceType;
    if (form.Row(0.116f, text)) rules.SetTypeOfRace(After(rules.TypeOfRace(), {HeadsUp, Bracket, Index}));
    if (rules.TypeOfRace() != Index) return;
    DialDigits& dial = Host::indexDial;
    if (const auto digit = form.Digits(0.1665f, "DialIn", TextOf(dial))) {
        if (*digit == 0) {
            dial[0] = dial[0] == 0;
        } else {
            RaceMenu::IncrementDigit(dial[*digit]);
        }
        Host::RestrictIndexDial();
    }
    rules.SetIndexDialIn(dial);
}

void DrawSettings(const Form& form, const SettingTexts& texts, float top, RaceRoomParameters& settings) {
    LobbyViewableParameters& options = settings.lobbyOptions;
    LobbyViewableRestrictions& rules = settings.restrictions;
    const auto row = [&](float index, const std::string& text) { return form.Row(top + index * RowPitch, text); };
    if (row(0, texts.location))
        options.SetTrack(After(options.Track(), {Location::dragstrip, Location::theRock, Location::street}));
    if (row(1, texts.tree))
        options.SetTree(After(options.Tree(), {TreeType::Sportsman, TreeType::Pro, TreeType::InstantGreen}));
    if (row(2, texts.distance))
        options.SetRaceDistance(After(options.RaceDistance(), {Distance::EighthMile, Distance::QuarterMile}));
    if (row(3, texts.condition)) rules.SetPrepped(!rules.IsPrepped());
    if (row(4, texts.vehicle)) {
        using enum RaceVehicleTypeRestriction;
        rules.SetVehicleRestriction(
            After(rules.VehicleRestriction(), {none, SteelBodyOnly, BigWheelOnly, PromodOnly, DragsterOnly}));
    }
    const std::string currency = SettingRow("Entry Fee Type", CurrencyName(settings));
    if (!rules.IsGoldWager() && !MayAskForGold()) {
        form.gui.Label(Form::RowAt(top + 5 * RowPitch), "BodyText", currency);
    } else if (row(5, currency)) {
        rules.SetGoldWager(!rules.IsGoldWager());
    }
}

void DrawFee(const Form& form, float top, int& multiplier, RaceRoomParameters& settings) {
    const auto digit = form.Digits(top, "PinMoneyBox", TextOf(Host::entryFee));
    form.gui.Label(At(0, top + RowPitch, 0.2f, 0.12f), "BodyTextCenter", EntryFeeLine(settings));
    const bool multiplied =
        form.Row(top + 0.035f + 2 * RowPitch, fmt::format("{}   x{}", Tr("Fee Multiplier"), multiplier));
    if (digit && !MayAskForGold()) settings.restrictions.SetGoldWager(false);
    if (digit) RaceMenu::IncrementDigit(Host::entryFee[*digit]);
    if (multiplied) multiplier = After(multiplier, {1, 100, 10'000});
    if (digit || multiplied) settings.Wager = RaceMenu::CalculateWager(Host::entryFee, multiplier);
}

void DrawPin(const Form& form, float top) {
    form.gui.Label(At(0, top - 0.005f, 0.2f, 0.12f), "BodyTextCenter", Tr("Entry Pin# (Optional)"));
    if (const auto digit = form.Digits(top + 0.08f, "PinMoneyBox", RaceMenu::PinNumberToString(RoomList::pin)))
        RaceMenu::IncrementNullableDigit(RoomList::pin[*digit]);
}

bool IsWithinLeftHandPanel(const Touch& touch) {
    const Vec2 screen = ScreenSize();
    return touch.position.x > 0 && touch.position.x < Memory::OffsetLeft + 0.202f * screen.x &&
           touch.position.y > 0.075f * screen.y && touch.position.y < 0.735f * screen.y;
}

}  // namespace

void RaceCustomWarzone::StepScrolling() {
    scrollPositionLeft.y += TouchScrollLeft;
    TouchScrollLeft /= 1.05f;
    const auto touches = Input::Touches();
    if (touches.empty() || touches[0].phase != Touch::Phase::Moved || !IsWithinLeftHandPanel(touches[0])) return;
    TouchScrollLeft = touches[0].delta.y * (ScreenSize().x / 1200) / 3.5f;
    if (std::abs(TouchScrollLeft) < RestingGlide) TouchScrollLeft = 0;
}

void RaceCustomWarzone::DrawHostPanel(Gui& gui) {
    RaceRoomParameters& settings = hostRaceParameters;
    const bool hasDial = settings.restrictions.TypeOfRace() == RaceType::Index;
    const auto view = gui.ScrollView(AtPanel(0.012f, 0.17f, 0.21f, 0.44f), scrollPositionLeft,
                                     At(0, 0, 0.2f, hasDial ? 1 : 0.9f), "Blank");
    const Form form{gui, std::abs(TouchScrollLeft) < RestingGlide};
    const SettingTexts texts(settings);
    const float top = hasDial ? 0.0425f + 4 * RowPitch : 3 * RowPitch;
    DrawName(form);
    DrawRaceType(form, texts.raceType, settings.restrictions);
    DrawSettings(form, texts, top, settings);
    DrawFee(form, top + 6 * RowPitch, feeMultiplier, settings);
    DrawPin(form, top + 9 * RowPitch);
}

}  // namespace kestrune
