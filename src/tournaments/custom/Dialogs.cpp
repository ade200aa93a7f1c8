// The questions before an entry fee is paid.
#include "core/LangResolver.h"
#include "mainmenu/MainMenu.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/text/RichText.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/custom/SettingTexts.h"

namespace kestrune {
namespace {

// Spans 0.25 to 0.75 across and 0.2 to 0.65 down. It is both the drawn frame and the limit for
// `IsTouchedOutside`, so the two cannot drift apart.
Rect DialogArea() { return At(0.25f, 0.2f, 0.5f, 0.45f); }

bool IsTouchedOutside() {
    // Only a touch that begins outside counts. A finger that slides out of the dialog leaves it
    // open.
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        return touch.phase == Touch::Phase::Began && !DialogArea().Contains(touch.GuiPosition());
    });
}

/// Either answer closes the dialog.
bool DrawAnswer(Gui& gui, float x, float y, const std::string& text, bool& isOpen) {
    const bool pressed = gui.Button(At(x, y, 0.1f, 0.075f), "PartsButton", text);
    if (pressed) isOpen = false;
    return pressed;
}

void DrawTerms(Gui& gui, const std::string& name, const RaceRoomParameters& settings) {
    constexpr int RowsInColumn = 3;
    gui.Label(DialogArea(), "PopUpCustomWarzone");
    // The name is text that a host typed, so its tags are escaped and show as plain characters
    // instead of styling the label.
    gui.Label(At(0.25f, 0.125f, 0.5f, 0.3f), "BodyTextCenter", EscapeTags(name));
    // Fills the left column and then the right one. Index 4 gives row 4 % 3 = 1, so y = 0.18 +
    // 0.055 = 0.235, and 4 is not below 3, so x = 0.5. The index moves on only in the label's
    // call, after y has been worked out.
    for (int index = 0; const std::string& text : SettingsForEntrant(settings)) {
        const float y = 0.18f + 0.055f * static_cast<float>(index % RowsInColumn);
        gui.Label(At(index++ < RowsInColumn ? 0.25f : 0.5f, y, 0.25f, 0.3f), "BodyTextCenter", text);
    }
    gui.Label(At(0.25f, 0.345f, 0.5f, 0.3f), "BodyTextCenter",
              EntryFeeLine(settings, " " + Tr(CurrencyName(settings))));
}

}  // namespace

void MainMenu::PrepareDisplayPopUpDialog(const ListedRace& tournament) {
    // A room whose name holds no tournament name opens no dialog and leaves the earlier choice as
    // it was.
    if (!TournamentNameIn(tournament.name)) return;
    RaceCustomWarzone::clientRaceParameters = RoomList::CreateJoinRoomParameters(tournament);
    RaceCustomWarzone::customTournamentName = tournament.name;
    isDisplayingPopUpDialog = true;
}

void MainMenu::DisplayPopUpDialogBox(Gui& gui, const RaceRoomParameters& roomParams) {
    bool& isOpen = isDisplayingPopUpDialog;
    // Closing is settled before anything is drawn, so the dialog is gone in the same event as the
    // tap.
    if (IsTouchedOutside()) isOpen = false;
    if (!isOpen) return;

    const std::string name = TournamentNameIn(RaceCustomWarzone::customTournamentName).value_or("");
    DrawTerms(gui, name, roomParams);
    DrawAnswer(gui, 0.37f, 0.53f, "No", isOpen);
    if (!CanAffordEntryFee(roomParams) || !RoomList::CustomWarzoneRoomRequirements(roomParams)) {
        const std::string currency = CurrencyName(roomParams);
        if (DrawAnswer(gui, 0.53f, 0.53f, Tr("Add " + currency), isOpen)) OpenStore(currency);
    } else if (DrawAnswer(gui, 0.53f, 0.53f, Tr("Yes"), isOpen)) {
        // The name and the number become the current ones before the join is asked for, because
        // `TournamentName` in the group's updates is built from them.
        RaceCustomWarzone::currentCustomTournamentName = name;
        RaceCustomWarzone::currentCustomTournamentID = roomParams.restrictions.CustomWarzoneNameCode();
        StartRace::JoinCustomTournament(roomParams, RaceCustomWarzone::customTournamentName);
    }
}

void MainMenu::DisplayConfirmGoldEntryPopUp(Gui& gui, const RaceRoomParameters& roomParams) {
    bool& isOpen = RaceCustomWarzone::isDisplayingConfirmGoldEntryPopUp;
    if (IsTouchedOutside()) isOpen = false;
    if (!isOpen) return;

    gui.Label(DialogArea(), "PopUp");
    gui.Label(At(0.275f, 0.27f, 0.45f, 0.3f), "PopUpText", Tr("Are you sure you want to purchase with gold?"));
    DrawAnswer(gui, 0.53f, 0.475f, "No", isOpen);
    if (!DrawAnswer(gui, 0.37f, 0.475f, Tr("Yes"), isOpen)) return;
    // The confirmation is up only for the length of this call. Left standing, it would let the
    // next gold tournament through without the question.
    RaceCustomWarzone::confirmedGoldEntry = true;
    RaceCustomWarzone::CreateTournament(roomParams);
    RaceCustomWarzone::confirmedGoldEntry = false;
}

}  // namespace kestrune
