/*
 * Draws the custom tournament screen, and nothing beyond the shared styles while another
 * sub-screen is current. The host's side works on `hostRaceParameters`: its button is drawn before
 * the form, so it judges the settings as the last GUI event left them. The join side lists the
 * open rooms, and the tournament picked there travels in `clientRaceParameters`. The two dialogs
 * come last, each with the settings of its own side, and while one is open the list is not drawn.
 */
#include "tournaments/RaceCustomWarzone.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "online/lobbies/LobbyWidgets.h"
#include "online/rooms/RoomList.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "tournaments/custom/SettingTexts.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

void DrawAccountHint(Gui& gui) {
    const std::string hint = Tr("Create account to\nparticipate in tournaments");
    if (!gui.Button(AtPanel(0.022f, 0.63f, 0.18f, 0.08f), "PopUpCWLogInMessage", hint)) return;
    Memory::GameSubScreen.clear();
    MenuDriver::ActivateSub("AccountsMain");
}

/// The button, or the reason why the player cannot host.
void DrawHostButton(Gui& gui, RaceRoomParameters& settings) {
    // From here each check that fails draws its own message in the button's place and ends the
    // function, so only the first obstacle is shown.
    if (DrawGuardLine(gui)) return;
    if (!RoomList::CustomWarzoneRoomRequirements(settings))
        return DrawObjection(gui, {"Current vehicle does not meet", "class requirements."}, 0.59f);
    if (RaceMenu::IsFlashingText(gui)) return;
    if (!CanAffordEntryFee(settings))
        return gui.Label(StartButtonArea(), "BodyTextCenterRed", Tr("Not Enough " + CurrencyName(settings)));
    if (!RaceCustomWarzone::CanRunThisTournament()) return DrawObjection(gui, {"Tournaments Unavailable"}, 0.645f);
    if (!MayTakePartInTournaments()) return DrawAccountHint(gui);
    if (!gui.Button(StartButtonArea(), "HostRaceButton")) return;
    // The PIN is edited in `RoomList::pin` and reaches the settings only here, so this has to come
    // before the request that takes them.
    settings.lobbyOptions.SetPin(RaceMenu::PinNumberToString(RoomList::pin));
    RaceCustomWarzone::CreateTournament(settings);
}

void DrawJoinPanel(Gui& gui) {
    DrawJoinFrame(gui);
    DrawListFiltersWithPin(gui);
    gui.Label(BesidePanel(0.224f, 0.67f, 0.764f, 0.12f), "TitleText",
              Tr("Custom Tournament Payouts : Winner - 50%, Runner-Up - 20%, Semi-finals - 5%"));
    if (Memory::isRestricted) return DrawRestrictedNotice(gui);
    if (!MainMenu::isDisplayingPopUpDialog && !RaceCustomWarzone::isDisplayingConfirmGoldEntryPopUp)
        RoomList::CreateList(gui, RoomType::CustomWarzone);
}

}  // namespace

void RaceCustomWarzone::OnGui(Gui& gui) {
    RaceScreenGUIStyles::SetStyles(gui);
    if (Memory::GameSubScreen != "CustomWarzone") return;
    StepScrolling();
    gui.Label(PanelArea(), "Border");
    DrawPanelNote(gui, 0.09f, "Host A Tournament", "TitleText");
    DrawHostButton(gui, hostRaceParameters);
    DrawHostPanel(gui);
    DrawJoinPanel(gui);
    if (MainMenu::isDisplayingPopUpDialog) MainMenu::DisplayPopUpDialogBox(gui, clientRaceParameters);
    if (isDisplayingConfirmGoldEntryPopUp) MainMenu::DisplayConfirmGoldEntryPopUp(gui, hostRaceParameters);
}

}  // namespace kestrune
