#include "tournaments/RaceCustomWarzone.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "online/rooms/RoomList.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "tournaments/custom/SettingTexts.h"

namespace kestrune {
namespace {

void DrawAccountHint(Gui& gui) {
    if (!gui.Button(AtPanel(0.022f, 0.63f, 0.18f, 0.08f), "PopUpCWLogInMessage",
                    Tr("Create account to\nparticipate in tournaments")))
        return;
    Memory::GameSubScreen.clear();
    MenuDriver::ActivateSub("AccountsMain");
}

/// The button, or the reason why the player cannot host.
void DrawHostButton(Gui& gui, RaceRoomParameters& settings) {
    const auto warn = [&](float y, std::string_view text) { DrawPanelNote(gui, y, text, "BodyTextCenterRed"); };
    if (Memory::isRestricted) return warn(0.645f, "Restricted: Contact Support");
    if (Rooms().IsOffline() && !Memory::IPv6OfflineModeToggle) return warn(0.645f, "Check Network Connection!");
    if (!RoomList::CustomWarzoneRoomRequirements(settings)) {
        warn(0.59f, "Current vehicle does not meet");
        return warn(0.63f, "class requirements.");
    }
    if (RaceMenu::IsFlashingText(gui)) return;
    if (!CanAffordEntryFee(settings))
        return gui.Label(StartButtonArea(), "BodyTextCenterRed", Tr(fmt::format("Not Enough {}", CurrencyName(settings))));
    if (!RaceCustomWarzone::CanRunThisTournament()) return warn(0.645f, "Tournaments Unavailable");
    if (Memory::LoggedIn != 1 || Memory::SignedUp != 1) return DrawAccountHint(gui);
    if (!gui.Button(StartButtonArea(), "HostRaceButton")) return;
    settings.lobbyOptions.SetPin(RaceMenu::PinNumberToString(RoomList::pin));
    RaceCustomWarzone::CreateTournament(settings);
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

    JOINPANEL
    gui.Label(BesidePanel(0.224f, 0.67f, 0.764f, 0.12f), "TitleText",
              Tr("Custom Tournament Payouts : Winner - 50%, Runner-Up - 20%, Semi-finals - 5%"));
    if (MainMenu::isDisplayingPopUpDialog) MainMenu::DisplayPopUpDialogBox(gui, clientRaceParameters);
    if (isDisplayingConfirmGoldEntryPopUp) MainMenu::DisplayConfirmGoldEntryPopUp(gui, hostRaceParameters);
}

}  // namespace kestrune
