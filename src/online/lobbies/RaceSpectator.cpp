/*
 * Lists the running races of one chosen type and joins the tapped one as a spectator. The room
 * list is read afresh at each draw: IsWorthWatching picks the rooms, ReadRoom turns each into a
 * row's text, and a tap hands the race to Watch, which sets up Memory and then joins. The chosen
 * type is shared through Memory::raceTypeSelection and its legacy letter, which the category
 * buttons write and the filter reads.
 */
#include "online/lobbies/RaceSpectator.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "mainmenu/MenuWidgets.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "platform/text/RichText.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "race/timing/ModeRules.h"

namespace kestrune {
namespace {

constexpr int SeatsInRoom = 12;

struct Category {
    std::string_view title;
    std::string_view letter;  ///< with which such a room's name begins when it has no "O"
    RoomType type;
};

constexpr Category Categories[] = {
    {"Bracket Racing", "E", RoomType::Bracket},      {"Big Wheel Racing", "L", RoomType::BigWheel},
    {"Heads Up Racing", "G", RoomType::HeadsUp},     {"Index Racing", "H", RoomType::Index},
    {"Drag Radial", "I", RoomType::DragRadial},      {"Grudge Racing", "K", RoomType::Grudge},
    {"Warzone Tournaments", "Z", RoomType::Warzone},
};

// The text is ready to draw: the name in it has been through EscapeTags, so nothing another player
// wrote is taken for markup.
struct LiveRace {
    ListedRace race;
    std::string text;
};

bool WatchesGrudges() { return Memory::raceTypeSelection == RoomType::Grudge; }

/// A room without "O" says everything in its name.
std::optional<LiveRace> ReadLegacyRoom(const Room& room) {
    // Both are counted in characters. "E12345Racer0042" has 15: the first 11 are kept, and
    // dropping 6 of those leaves "Racer".
    constexpr size_t Prefix = 6, Suffix = 4;
    const ListedRace race{.name = room.name,
                          .playerCount = room.playerCount,
                          .open = room.open,
                          .teamTag = room.properties.Get<std::string>(RoomKeys::RoomTeamTag).value_or(""),
                          .grudge = Grudge::RoomName::Parse(room.name)};
    if (WatchesGrudges())
        return race.grudge ? std::optional(LiveRace{race, EscapeTags(race.HostName())}) : std::nullopt;

    const size_t length = CharacterCount(room.name);
    // The subtraction below is unsigned and would wrap round for a name under four characters. A
    // name of exactly ten passes, with an empty text.
    if (length < Prefix + Suffix) return std::nullopt;
    const std::string head = FirstCharacters(room.name, length - Suffix);
    // The prefix is measured in characters, but substr counts bytes; taking the size of the cut
    // prefix converts one to the other, so a multi-byte letter is not split.
    return LiveRace{race, EscapeTags(head.substr(FirstCharacters(head, Prefix).size()))};
}

std::optional<LiveRace> ReadRoom(const Room& room) {
    // Only a room that lacks the key is read the old way. One whose options are there but
    // malformed is dropped by ListedRace::Read.
    if (!room.properties.contains(RoomKeys::RoomOptions)) return ReadLegacyRoom(room);
    const std::optional<ListedRace> race = ListedRace::Read(room);
    if (!race) return std::nullopt;
    // A grudge room shows its settings and its host too: its whole name but the last two digits, its PIN covered.
    const std::string name =
        race->grudge ? Grudge::RoomName::WithPinCovered(race->NameLessSuffix()) : race->NameLessSuffix();
    return LiveRace{
        *race, EscapeTags(name) + RoomList::GetVehicleTypeRestrictionsString(race->restrictions.VehicleRestriction())};
}

/// It is of the chosen type, and has both its racers.
bool IsWorthWatching(const Room& room) {
    const LobbyViewableParameters options = LobbyOptionsOf(room.properties).value_or(LobbyViewableParameters{});
    const std::string& letter = Memory::raceTypeSelectionLegacy;
    // Every name starts with an empty string, so without the test for an empty letter all rooms
    // would match.
    const bool chosen =
        options.RoomType() == Memory::raceTypeSelection || (!letter.empty() && room.name.starts_with(letter));
    // A room without readable options gets an all-zero word, whose RoomFull() is false; it then
    // needs two players and the RoomFull property to count as full.
    const bool legacyFull = room.playerCount >= 2 && room.properties.Get<bool>(RoomKeys::RoomFull).value_or(false);
    return chosen && (legacyFull || options.RoomFull());
}

std::vector<LiveRace> LiveRaces() {
    std::vector<LiveRace> races;
    for (const Room& room : Rooms().RoomList()) {
        if (auto live = IsWorthWatching(room) ? ReadRoom(room) : std::nullopt) races.push_back(std::move(*live));
    }
    return races;
}

void Watch(const ListedRace& race) {
    Memory::isSpectating = true;
    Memory::IsHost = false;
    Memory::TimeCheck = 4;
    Memory::TreeIndex = race.options.Tree();
    StartRace::SetTrack(Location::dragstrip);
    StartRace::SetReplay(false);
    Time::SetScale(1);
    // A legacy room carries no packed options, so the tree set above is just the default. For a
    // grudge race the setup from the room's name decides instead, and is stored without its PIN.
    if (WatchesGrudges() && race.grudge) {
        Memory::BattleSetup = race.grudge->SetupWithoutPin();
        Memory::TreeIndex = GrudgeRulesOf(Memory::BattleSetup).tree;
    }
    // A closed room is not joined, nor one with 12 players; 11 still leave a seat.
    if (!race.open || race.playerCount >= SeatsInRoom) return;
    StartRace::SaveRoomName(race.name);
    Rooms().SetSceneFollowing(true);
    Rooms().JoinRoom(race.name);
}

void DrawRaces(Gui& gui) {
    const std::vector<LiveRace> races = LiveRaces();
    const auto list = RoomList::BeginRows(gui, races.size(), RoomList::TallList);
    for (int row = 0; const auto& [race, text] : races) {
        RoomList::DrawTeamTag(gui, race, row);
        const char* mark = race.playerCount >= SeatsInRoom ? "(Full) " : "";
        const bool tapped = gui.Button(RoomList::RowAt(row++), "TableRow", mark + text);
        // A tap counts only once the scrolling has almost come to rest, so dragging the list does
        // not join a room.
        if (tapped && RaceMenu::TouchScroll < RaceMenu::RestingImpulse) Watch(race);
    }
}

void DrawCategories(Gui& gui) {
    gui.Label(PanelArea(), "Border");
    gui.Label(AtPanel(0.012f, 0.08f, 0.2f, 0.05f), "BodyTextRed", Memory::newTitle);
    for (int index = 0; const Category& category : Categories) {
        if (!gui.Button(AtPanel(0.012f, 0.15f + 0.05f * index++, 0.2f, 0.05f), "Button", Tr(category.title))) continue;
        // Type and letter change together, because IsWorthWatching accepts a room that matches
        // either one.
        Memory::raceTypeSelection = category.type;
        Memory::raceTypeSelectionLegacy = category.letter;
        Memory::newTitle = Tr(category.title);
    }
}

}  // namespace

void RaceSpectator::OnSwitchOn() {
    Memory::isSpectating = true;
    // Practice has no button among the categories, so the browser opens on heads-up races instead.
    if (Memory::raceTypeSelection == RoomType::Practice) Memory::raceTypeSelection = RoomType::HeadsUp;
}

void RaceSpectator::OnFrame() { RaceMenu::HandleTouchScreen(); }

void RaceSpectator::OnGui(Gui& gui) {
    RaceMenu::GlideScrolling();
    RaceScreenGUIStyles::SetStyles(gui);
    gui.SetFontSize("Button", 13);
    Memory::FullScreen = false;
    TBOrbit::Skip = true;

    gui.Label(At(0, 0, 1, 1), "Checkered");
    RoomList::DrawHeading(gui, "Click Race to Spectate");
    DrawWideBar(gui, "HomeMainNew", [] { MenuDriver::ActivateOther("Main"); });
    DrawRaces(gui);
    // Drawn after the races, so a newly chosen category fills the list from the next draw on.
    DrawCategories(gui);
}

}  // namespace kestrune
