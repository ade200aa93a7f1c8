/*
 * Draws a lobby with two pages: the grudge page while GameSubScreen is "Battle", and drag radial
 * racing otherwise. The host panel, list and footer each ask IsGrudgePage as they are drawn, so a
 * change of page shows at the next draw. On the grudge page the settings live in
 * Memory::BattleSetup; DrawHostingRow checks them and returns a lane, and a lane other than None
 * makes HostGrudgeRace compose the room's name and create the room.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "online/lobbies/Grudge.h"
#include "online/lobbies/Lobbies.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "race/modes/RacePanel.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

constexpr float MessageTurn = 7;

bool IsGrudgePage() { return Memory::GameSubScreen == "Battle"; }

/// In place of the lane buttons.
Lane DrawAdvice(Gui& gui, std::string_view problem, std::string_view remedy) {
    DrawPanelNote(gui, 0.6f, problem);
    gui.Label(AtPanel(0.012f, 0.665f, 0.2f, 0.075f), "BodyTextCenter", Tr(remedy));
    return Lane::None;
}

/// The settings, the stake and the PIN travel in the room's name alone.
void HostGrudgeRace(const Lobby& lobby, Lane lane) {
    Memory::LoadingText = lobby.loadingText;
    Grudge::PrepareRace(lane);
    Time::SetScale(1);
    Memory::LockedCar = Memory::IsHost = true;
    Memory::isSpectating = false;

    RaceRoomParameters room{.RoomName = Grudge::RoomName::Compose(lane, Memory::BattleSetup)};
    room.lobbyOptions.SetRoomType(RoomType::Grudge);
    room.lobbyOptions.SetRoomFull(true);
    StartRace::SignAsHost(room);
    StartRace::SaveRoomName(room.RoomName);
    Rooms().SetSceneFollowing(true);
    Rooms().CreateRoom(room.RoomName, GetStandardRoomOptions(room));
}

}  // namespace

void RaceGrudge::DrawHostPanel(Gui& gui, const Lobby& lobby) {
    if (!IsGrudgePage()) return DrawDragRadialPanel(gui, lobby);
    DrawGrudgeSettings(gui);
    if (const Lane lane = DrawHostingRow(gui); lane != Lane::None) HostGrudgeRace(lobby, lane);
}

void RaceGrudge::DrawDragRadialPanel(Gui& gui, const Lobby& lobby) {
    DrawInformation(gui, lobby);
    // Returning early keeps the editor and the lane buttons away, so the page offers no way to
    // host without the tires. DrawList leaves its rows out on the same condition.
    if (!Memory::HasRadialTiresInstalled()) {
        DrawObjection(gui, {"Current vehicle does not have", "drag radial tires equipped."}, 0.4f);
        return DrawObjection(gui, {"Equip drag radial tires to", "be able to race in this lobby"});
    }
    DrawHeadsUpEditor(gui);
    DrawLaneRow(gui, lobby);
}

// The first obstacle ends the row: the stake, then MayHost, then a missing PIN. None tells
// DrawHostPanel to host nothing.
Lane RaceGrudge::DrawHostingRow(Gui& gui) {
    const std::string& setup = Memory::BattleSetup;
    if (Grudge::StakeOf(setup) > Memory::ModCash) return DrawAdvice(gui, "Not Enough Cash", "Reduce Round Money");
    if (!MayHost(gui)) return Lane::None;
    if (Memory::MaxCarCount == 2) return DrawLaneButtonsAlone(gui);
    if (Grudge::Pin.Text(setup) == NoPin) return DrawAdvice(gui, "Max Players > 2", "Set Entry PIN #");
    // With a car count other than two there is no lane to choose, and the host takes the left one.
    return gui.Button(AtPanel(0.022f, 0.645f, 0.18f, 0.075f), "Button", Tr("Start Race")) ? Lane::Left : Lane::None;
}

void RaceGrudge::DrawFooter(Gui& gui, const Lobby& lobby) {
    if (!IsGrudgePage()) return LobbyScreen::DrawFooter(gui, lobby);
    if (Memory::RaceStatus != "Off") {
        messageTimer_ += Time::Delta();
        // The hint shows while the timer is under 7, the banner from 7 to 14, and past 14 the
        // count restarts at 0. While RaceStatus is "Off" the timer stands still and the hint
        // stays.
        if (messageTimer_ > 2 * MessageTurn) messageTimer_ = 0;
        if (messageTimer_ >= MessageTurn) return DrawTournamentBanner(gui);
    }
    gui.Label(BesidePanel(0.244f, 0.67f, 0.73f, 0.12f), "TitleText",
              Tr("Strike Through : No Current Car or Goto Car Matching Race Rules"));
}

void RaceGrudge::DrawList(Gui& gui, const Lobby& lobby) {
    if (RaceCustomWarzone::IsWaitingForTournamentStart()) return RoomList::DrawWaitingNotice(gui);
    if (IsGrudgePage()) return ListGrudgeRooms(gui);
    if (Memory::HasRadialTiresInstalled()) LobbyScreen::DrawList(gui, lobby);
}

}  // namespace kestrune
