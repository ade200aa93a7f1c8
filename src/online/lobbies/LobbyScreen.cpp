#include "online/lobbies/LobbyScreen.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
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

/// By `Memory::RaceStatus`.
constexpr std::pair<std::string_view, std::string_view> Banners[] = {
    {"None", "Win Game Cash and Gold In Online Tournaments!!!"},
    {"BracketNTQualifying", "Bracket and N/T Qualifying To The Lanes!!!"},
    {"BracketNTRace", "Bracket and N/T Racers To The Lanes!!!"},
    {"IndexODRQualifying", "6.0 Index and ODR Qualifying To The Lanes!!!"},
    {"IndexODRRace", "6.0 Index and ODR Racers To The Lanes!!!"},
    {"x275OPMQualifying", "x275 and Outlaw PM Qualifying To The Lanes!!!"},
    {"x275OPMRace", "x275 and Outlaw PM Racers To The Lanes!!!"},
    {"NXIPMQualifying", "Nitrous X and Insane PM Qualifying To The Lanes!!!"},
    {"NXIPMRace", "Nitrous X and Insane PM Racers To The Lanes!!!"},
    {"USRvWQualifying", "Ultra Street and RvW Qualifying To The Lanes!!!"},
    {"USRvWRace", "Ultra Street and RvW Racers To The Lanes!!!"},
    {"BracketQualifying", "Bracket Qualifying To The Lanes!!!"},
    {"BracketRace", "Bracket Racers To The Lanes!!!"},
    {"QualifyingFinished", "Qualifying Finished... First Round on Stand By!!!"},
};

void DrawRestrictedNotice(Gui& gui) {
    constexpr std::array Lines{"Please Contact Support To Convert Your Garage", "In Order To Play Online",
                               "Click On Account On The Title Screen"};
    const auto list = gui.Group(RoomList::ListArea());
    for (int row = 3; const char* line : Lines) {
        Rect rect = RoomList::RowAt(row++);
        rect.x = 0;
        gui.Label(rect, "BodyTextCenterRed", Tr(line));
    }
}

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
    if (lobby == std::end(Lobbies) || lobby->screen != ClassName()) return;

    gui.Label(PanelArea(), "Border");
    DrawPanelNote(gui, 0.09f, "Host A Race", "TitleText");
    DrawHostPanel(gui, *lobby);
    DrawJoinPanel(gui, *lobby);
}

void LobbyScreen::DrawJoinPanel(Gui& gui, const Lobby& lobby) {
    gui.Label(BesidePanel(0.224f, 0.075f, 0.764f, 0.66f), "Border");
    gui.Label(BesidePanel(0.234f, 0.185f, 0.744f, 0.54f), "Checkered");
    RoomList::DrawHeading(gui, "Join A Race");
    DrawFilters(gui);
    DrawFooter(gui, lobby);
    if (Memory::isRestricted) return DrawRestrictedNotice(gui);
    DrawList(gui, lobby);
}

void LobbyScreen::DrawFilters(Gui& gui) {
    // The captions end short of the next option and of the first row, whose presses they would take.
    const Filter filters[] = {{Memory::ShowAllRaces, "Show All", {0.635f, 0.1025f}, At(0.67f, 0.1f, 0.125f, 0.06f)},
                              {Memory::ShowOpenOnly, "Open Only", {0.8f, 0.1025f}, At(0.835f, 0.1f, 0.1f, 0.06f)}};
    DrawFilterRow(gui, filters, "TitleTextLeft");
}

void LobbyScreen::DrawFooter(Gui& gui, const Lobby& lobby) {
    if (Memory::RaceStatus != "Off" && lobby.roomType != RoomType::BigWheel) DrawTournamentBanner(gui);
}

void LobbyScreen::DrawList(Gui& gui, const Lobby& lobby) { RoomList::CreateList(gui, lobby.roomType); }

void LobbyScreen::DrawInformation(Gui& gui, const Lobby& lobby) {
    if (!lobby.location.empty()) DrawPanelLine(gui, 0.125f, lobby.location);
    DrawPanelLine(gui, 0.175f, TreeRow(lobby.tree));
    DrawPanelLine(gui, 0.225f, DistanceRow(Distance::QuarterMile));
    DrawPanelValue(gui, 0.275f, "Entry Fee", "$0 Cash", lobby.feeX);
    DrawPanelValue(gui, 0.325f, "Payout", lobby.payout, 0.095f);
}

void LobbyScreen::DrawNoEditors(Gui& gui) {
    DrawPanelNote(gui, 0.4f, "... No Dial In ...");
    DrawPanelNote(gui, 0.47f, "... No Delay Box ...");
}

void LobbyScreen::DrawHeadsUpEditor(Gui& gui) {
    if (!CurrentCarHasDelayBox()) return DrawNoEditors(gui);
    DrawDelayBoxEditor(gui, 0.49f);
}

void LobbyScreen::DrawObjection(Gui& gui, std::initializer_list<std::string_view> lines, float y) {
    for (const std::string_view line : lines) {
        DrawPanelNote(gui, y, line, "PanelWarning");
        y += 0.04f;
    }
}

bool LobbyScreen::DrawGuardLine(Gui& gui) {
    const bool disconnected = Rooms().IsOffline() && !Memory::IPv6OfflineModeToggle;
    if (!disconnected && !Memory::isRestricted) return false;
    DrawObjection(gui, {Memory::isRestricted ? "Restricted: Contact Support" : "Check Network Connection!"}, 0.645f);
    return true;
}

bool LobbyScreen::MayHost(Gui& gui) { return !DrawGuardLine(gui) && !RaceCustomWarzone::IsWaitingForTournamentStart(); }

void LobbyScreen::DrawLaneRow(Gui& gui, const Lobby& lobby, RaceVehicleTypeRestriction restriction) {
    const Lane lane = MayHost(gui) ? DrawLaneButtons(gui) : Lane::None;
    if (lane == Lane::None) return;
    RaceRoomParameters room = lobby.RoomFor(lane);
    room.restrictions.SetVehicleRestriction(restriction);
    lobby.Host(room);
}

void LobbyScreen::DrawFilterRow(Gui& gui, std::span<const Filter> filters, std::string_view captionStyle) {
    for (const Filter& filter : filters) {
        const bool on = gui.Toggle(OptionAt(filter.corner.x, filter.corner.y), "OptionButton", filter.chosen);
        if (!gui.Button(filter.captionArea, captionStyle, Tr(filter.caption)) && !on) continue;
        for (const Filter& each : filters) each.chosen = &each == &filter;
    }
}

void LobbyScreen::DrawTournamentBanner(Gui& gui) {
    for (const auto& [status, text] : Banners) {
        if (status == Memory::RaceStatus) gui.Label(AtPanel(0.207f, 0.67f, 0.6f, 0.12f), "TitleText", Tr(text));
    }
    if (!gui.Button(At(0.792f, 0.67f, 0.19f, 0.06f), "Button", Tr("TOURNAMENTS"))) return;
    MenuDriver::ActivateSub("Profile");
    MenuDriver::UpdateGameSubScreen("");
}

}  // namespace kestrune
