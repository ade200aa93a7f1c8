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
    const auto warn = [&](float y, std::string_view text) { DrawPanelNote(gui, y, text, "BodyTextCenterRed"); };
    if (Memory::isRestricted) return warn(0.645f, "Restricted: Contact Support");
    if (Rooms().IsOffline() && !Memory::IPv6OfflineModeToggle) return warn(0.645f, "Check Network Connection!");
    if (!RoomList::CustomWarzoneRoomRequirements(settings)) {
        warn(0.59f, "Current vehicle does not meet");
        return warn(0.63f, "class requirements.");
    }
    if (RaceMenu::IsFlashingText(gui)) return;
    if (!CanAffordEntryFee(settings))
        return gui.Label(StartButtonArea(), "BodyTextCenterRed", Tr("Not Enough " + CurrencyName(settings)));
    if (!RaceCustomWarzone::CanRunThisTournament()) return warn(0.645f, "Tournaments Unavailable");
    if (!MayTakePartInTournaments()) return DrawAccountHint(gui);
    if (!gui.Button(StartButtonArea(), "HostRaceButton")) return;
    settings.lobbyOptions.SetPin(RaceMenu::PinNumberToString(RoomList::pin));
    RaceCustomWarzone::CreateTournament(settings);
}

void DrawFilters(Gui& gui) {
    const std::pair<bool*, std::string_view> filters[] = {{&Memory::ShowAllRaces, "Show All"},
                                                          {&Memory::ShowOpenOnly, "Open Only"},
                                                          {&Memory::ShowPinFilterList, "Pin Filter"}};
    for (float x = 0.58f; const auto& [chosen, caption] : filters) {
        const bool on = gui.Toggle(OptionAt(x, 0.12f), "OptionButton", *chosen);
        if (gui.Button(At(x + 0.02f, 0.12f, 0.1f, 0.04f), "TitleText", Tr(caption)) || on) {
            for (const auto& each : filters) *each.first = each.first == chosen;
        }
        x += 0.12f;
    }
}

void DrawRestrictedNotice(Gui& gui) {
    constexpr std::array Lines{"Please Contact Support To Convert Your Garage", "In Order To Play Online",
                               "Click On Account On The Title Screen"};
    for (float y = 0.38f; const char* line : Lines) {
        gui.Label(BesidePanel(0.244f, y, 0.71f, 0.07f), "BodyTextCenterRed", Tr(line));
        y += 0.065f;
    }
}

void DrawJoinPanel(Gui& gui) {
    gui.Label(BesidePanel(0.224f, 0.075f, 0.764f, 0.66f), "Border");
    gui.Label(BesidePanel(0.234f, 0.185f, 0.744f, 0.54f), "Checkered");
    gui.Label(At(0.21f, 0.1f, 0.2f, 0.12f).Moved(Memory::OffsetLeft / 2, 0), "TitleText", Tr("Join A Race"));
    gui.Label(BesidePanel(0.244f, 0.162f, 0.724f, 0.04f), "HorizontalLine");
    DrawFilters(gui);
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
