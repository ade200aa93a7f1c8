/*
 * Runs the frame that the online lobbies share: it finds the current mode in a table, draws the
 * host panel supplied by the derived class, then the join panel beside it. The table row is handed
 * down through the drawing methods and supplies their texts, the tree and the room type. Hosting
 * takes two steps, which allow a caller to adjust the room in between: `RoomFor` fills in the
 * lobby's defaults, and `Host` starts the race with the lobby's loading text.
 */
#include "online/lobbies/LobbyScreen.h"

#include "core/Memory.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "race/modes/RaceTexts.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

using enum TreeType;
constexpr std::string_view Strip = LocationRow(Location::dragstrip);

// clang-format off
constexpr Lobby Lobbies[] = {
    {"Bracket",        "BracketRace", RoomType::Bracket,    Sportsman, "Online Bracket Racing", Strip,              "$500 / Win"},
    {"Index",          "RaceIndex",   RoomType::Index,      Pro,       "8.50 Index Racing",     Strip,              "$1500 / Win"},
    {"HeadsUp",        "RacePro",     RoomType::HeadsUp,    Pro,       "Heads Up Racing",       "",                 "$1500 / Win"},
    {"BigWheelRacing", "RacePro",     RoomType::BigWheel,   Pro,       "Big Wheel Racing"},
    {"ProHeadsUp",     "RaceGrudge",  RoomType::DragRadial, Pro,       "Drag Radial",           "Location   Track", "$2000 / Win", 0.108f},
    {"Battle",         "RaceGrudge",  RoomType::Grudge,     Pro,       "Online Grudge Racing"},
};
// clang-format on

}  // namespace

RaceRoomParameters Lobby::RoomFor(Lane hostLane) const {
    RaceRoomParameters room;
    room.lobbyOptions.SetRoomType(roomType);
    room.lobbyOptions.SetTrack(Location::dragstrip);
    room.lobbyOptions.SetLane(hostLane);
    room.lobbyOptions.SetTree(tree);
    return room;
}

void Lobby::Host(const RaceRoomParameters& room) const { StartRace::NewRace(room, std::string(loadingText)); }

void LobbyScreen::OnGui(Gui& gui) {
    RaceScreenGUIStyles::SetStyles(gui);
    const auto lobby = std::ranges::find(Lobbies, Memory::GameSubScreen, &Lobby::mode);
    // The end test must come first, since a mode without a row leaves nothing to dereference. The
    // class name then decides which component draws: in mode "Battle", `RacePro` finds a row that
    // names "RaceGrudge" and stays blank.
    if (lobby == std::end(Lobbies) || lobby->screen != ClassName()) return;

    gui.Label(PanelArea(), "Border");
    DrawPanelNote(gui, 0.09f, "Host A Race", "TitleText");
    DrawHostPanel(gui, *lobby);
    DrawJoinPanel(gui, *lobby);
}

void LobbyScreen::DrawJoinPanel(Gui& gui, const Lobby& lobby) {
    DrawJoinFrame(gui);
    (lobby.roomType == RoomType::Grudge ? DrawListFiltersWithPin : DrawListFilters)(gui);
    DrawFooter(gui, lobby);
    // Only the list is withheld from a restricted account; the frame, filters and footer are
    // already drawn.
    if (Memory::isRestricted) return DrawRestrictedNotice(gui);
    DrawList(gui, lobby);
}

// Any status but "Off" brings up the banner and its button, except in the big-wheel lobby. A
// derived class may replace this footer.
void LobbyScreen::DrawFooter(Gui& gui, const Lobby& lobby) {
    if (Memory::RaceStatus != "Off" && lobby.roomType != RoomType::BigWheel) DrawTournamentBanner(gui);
}

void LobbyScreen::DrawList(Gui& gui, const Lobby& lobby) { RoomList::CreateList(gui, lobby.roomType); }

void LobbyScreen::DrawInformation(Gui& gui, const Lobby& lobby) {
    // An empty location leaves the line out and does not move the others up, as each has a fixed
    // height on the panel.
    if (!lobby.location.empty()) DrawPanelLine(gui, 0.125f, lobby.location);
    DrawPanelLine(gui, 0.175f, TreeRow(lobby.tree));
    DrawPanelLine(gui, 0.225f, DistanceRow(Distance::QuarterMile));
    // The fee's horizontal place comes from the table: 0.118 unless a row sets its own, as the
    // drag-radial lobby does with 0.108.
    DrawPanelValue(gui, 0.275f, "Entry Fee", "$0 Cash", lobby.feeX);
    DrawPanelValue(gui, 0.325f, "Payout", lobby.payout, 0.095f);
}

void LobbyScreen::DrawNoEditors(Gui& gui) {
    DrawPanelNote(gui, 0.4f, "... No Dial In ...");
    DrawPanelNote(gui, 0.47f, "... No Delay Box ...");
}

void LobbyScreen::DrawHeadsUpEditor(Gui& gui) {
    if (!HasDelayBox()) return DrawNoEditors(gui);
    DrawDelayBoxCustom(gui, 0.49f);
}

// The order matters: the guard line is a drawing call as well as a test, so it must run even while
// a tournament is awaited. That wait itself shows no message here.
bool LobbyScreen::MayHost(Gui& gui) { return !DrawGuardLine(gui) && !RaceCustomWarzone::IsWaitingForTournamentStart(); }

void LobbyScreen::DrawLaneRow(Gui& gui, const Lobby& lobby, RaceVehicleTypeRestriction restriction) {
    // `Lane::None` stands both for hosting not allowed and for no button pressed, so one test ends
    // either case before a room is built.
    const Lane lane = MayHost(gui) ? DrawLaneButtons(gui) : Lane::None;
    if (lane == Lane::None) return;
    RaceRoomParameters room = lobby.RoomFor(lane);
    // Set after `RoomFor`, which leaves restrictions alone. Callers that pass none get the
    // value-initialised restriction.
    room.restrictions.SetVehicleRestriction(restriction);
    lobby.Host(room);
}

}  // namespace kestrune
