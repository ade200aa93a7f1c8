/*
 * Draws the lobby's table of rooms and acts on a tap in it. `CreateList` has `RowsOf` filter and
 * sort the rooms, opens a scroll view and hands each race to `DrawRow`, which picks a dimmed label
 * or buttons. A tapped race goes through `Join` to `StartRace`, while a tapped tournament opens a
 * dialog instead.
 */
#include "online/rooms/RoomList.h"

#include <algorithm>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/text/RichText.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune::RoomList {
namespace {

// In screen heights
constexpr float RowPitch = 0.065f;
// Larger than `RowPitch`, so neighbouring rows overlap by 0.005.
constexpr float RowHeight = 0.07f;

/// A rectangle whose right edge stays put when the left panel is moved in.
Rect Narrowed(Rect rect) {
    rect.width -= static_cast<float>(Memory::OffsetLeft);
    return rect;
}

// Leaves the PIN out, which `RowsOf` and `DrawRow` check separately.
bool IsJoinable(const ListedRace& race) {
    if (race.options.RoomFull() || race.IsCustomTournamentRace()) return false;
    return !race.IsCustomTournament() || (Memory::LoggedIn != 0 && Memory::SignedUp != 0);
}

bool PinMatches(const ListedRace& race) { return CheckPin(race.options.Pin(), RaceMenu::PinNumberToString(pin)); }

std::vector<ListedRace> RowsOf(RoomType roomType) {
    std::vector<ListedRace> races = ListedRaces(roomType);
    std::erase_if(races, [](const ListedRace& race) {
        // A joinable room stays even when its PIN does not match, so that its row can ask for one.
        // An ordinary full room needs both `ShowAllRaces` and a matching PIN.
        return !IsJoinable(race) && !(Memory::ShowAllRaces && (race.IsCustomTournamentRace() || PinMatches(race)));
    });
    std::ranges::stable_sort(races, {}, [](const ListedRace& race) {
        // False sorts before true, so full rooms follow the others. The count is negated for
        // tournaments alone: 12 entrants rank above 5, as -12 is less than -5, while an ordinary
        // room with 1 player ranks above one with 2.
        return race.IsCustomTournament() ? std::pair(race.IsCustomTournamentRace(), -race.playerCount)
                                         : std::pair(race.options.RoomFull(), race.playerCount);
    });
    return races;
}

void Join(const ListedRace& race) {
    // `IsJoinable` looked at neither `open` nor the player count, so a tappable row can still end
    // here.
    if (!race.open || race.playerCount > 1) return;
    const RaceRoomParameters parameters = CreateJoinRoomParameters(race);
    // The car is checked first, so the warning about money reaches only a player whose car may
    // race there.
    if (CheckRoomRequirements(parameters) && CheckAvailableCash(race.wager, race.restrictions.IsGoldWager(), true)) {
        StartRace::JoinRace(parameters, race.name);
    }
}

void DrawTournamentRow(Gui& gui, const ListedRace& race, int row) {
    const auto icon = [&](float x, std::string_view style) {
        return gui.Button(At(x, RowPitch * row + 0.005f, 0.035f, 0.06f).Moved(-Memory::OffsetLeft, 0), style);
    };
    const bool hasFee = race.wager > 0;
    bool tapped = hasFee && icon(0.6525f, race.restrictions.IsGoldWager() ? "Gold" : "Cash");
    // `|=` evaluates its right side every time, so this button is drawn even when the one before
    // was tapped. Without a fee it moves into the currency icon's place.
    tapped |= icon(hasFee ? 0.69f : 0.6525f, "Info");
    tapped |= gui.Button(RowAt(row, 0.6f), RowStyle(race) + "WZ", GenerateRoomName(race));
    if (tapped) MainMenu::PrepareDisplayPopUpDialog(race);
}

void DrawRow(Gui& gui, const ListedRace& race, int row) {
    const auto dimmed = [&](const std::string& text) { gui.Label(RowAt(row), "TableRowFull", text); };
    DrawTeamTag(gui, race, row);
    // This test has to come first: a tournament's race is not joinable either, and would otherwise
    // be labelled as full.
    if (race.IsCustomTournamentRace()) {
        dimmed(GenerateCustomTournamentRaceRoomName(race));
    } else if (!IsJoinable(race)) {
        dimmed(GenerateRoomName(race) + " [FULL]");
    } else if (!PinMatches(race)) {
        dimmed(GenerateRoomName(race) + " [PIN NEEDED]");
    } else if (race.IsCustomTournament()) {
        DrawTournamentRow(gui, race, row);
    } else if (gui.Button(RowAt(row, 0.68f), RowStyle(race), GenerateRoomName(race))) {
        Join(race);
    }
}

}  // namespace

void CreateList(Gui& gui, RoomType roomType) {
    if (RaceCustomWarzone::IsWaitingForTournamentStart() &&
        !IsOneOf(Memory::GameSubScreen, {"Custom Race", "CustomWarzone"})) {
        return DrawWaitingNotice(gui);
    }
    const std::vector<ListedRace> races = RowsOf(roomType);
    // Named although no line uses it: a temporary would close the scroll view before the first row
    // is drawn.
    const auto list = BeginRows(gui, races.size());
    for (int row = 0; const ListedRace& race : races) DrawRow(gui, race, row++);
}

Rect ListArea(float height) { return BesidePanel(0.244f, 0.185f, 0.73f, height); }

void DrawHeading(Gui& gui, std::string_view title) {
    gui.Label(At(0.21f, 0.1f, 0.2f, 0.12f).Moved(Memory::OffsetLeft / 2, 0), "TitleText", Tr(title));
    gui.Label(BesidePanel(0.244f, 0.162f, 0.724f, 0.04f), "HorizontalLine");
}

void DrawWaitingNotice(Gui& gui) {
    gui.Label(ListArea(TallList), "BodyTextCenterRed",
              Tr("Currently waiting for a custom tournament to begin. Leave the custom tournament in order to join "
                 "other races."));
}

Gui::Scope BeginRows(Gui& gui, size_t count, float height) {
    // The extra row leaves space at the end: 10 rooms give 11 * 0.07 = 0.77, while the last row
    // ends at 9 * 0.065 + 0.07 = 0.655.
    const Rect content = Narrowed(At(0, 0, 0.6f, static_cast<float>(count + 1) * RowHeight));
    return gui.ScrollView(ListArea(height), RaceMenu::scrollPosition, content);
}

Rect RowAt(int row, float width) { return Narrowed(At(0.05f, RowPitch * row, width, RowHeight)); }

void DrawTeamTag(Gui& gui, const ListedRace& race, int row) {
    if (race.teamTag.empty()) return;
    Rect rect = RowAt(row);
    rect.x = 0;
    // The rows share this style, so its colour is set anew before each tag.
    gui.StyleOf("TagRow").textColor = ParseColor(NameOf(race.options.TagColor()));
    gui.Label(rect, "TagRow", "[" + EscapeTags(race.teamTag) + "]");
}

std::string RowStyle(const ListedRace& race, const std::string& base) {
    if (race.options.NameColor() == NameColors::godtier) return base + "Gold";
    return race.options.NameColor() == NameColors::verified ? base + "Blue" : base;
}

}  // namespace kestrune::RoomList
