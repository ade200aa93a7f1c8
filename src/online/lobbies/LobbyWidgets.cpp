/*
 * Supplies the pieces from which the lobby screens are put together: red objections, the guard
 * line, the join frame, the list filters, the tournament banner and the notice for restricted
 * accounts. They are free functions that keep no state of their own; what they show and change
 * lives in `Memory`. The filter buttons write their flags there for the race list to read.
 * `DrawGuardLine` also answers its caller, who must offer no way to host when it returns true.
 */
#include "online/lobbies/LobbyWidgets.h"

#include <algorithm>
#include <span>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/rooms/RoomList.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/RacePanel.h"

namespace kestrune {
namespace {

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

/// One of the radio buttons above the list.
struct Filter {
    // A reference to the caller's flag, so choosing a filter changes the setting in `Memory`
    // directly. The filters of one row must refer to different flags.
    bool& chosen;
    std::string_view caption;
    Vec2 corner;  ///< in fractions of the screen
    Rect captionArea;
};

void DrawFilterRow(Gui& gui, std::span<const Filter> filters, std::string_view captionStyle) {
    for (const Filter& filter : filters) {
        const bool on = gui.Toggle(OptionAt(filter.corner.x, filter.corner.y), "OptionButton", filter.chosen);
        // The chosen filter reports `on` in each frame and just writes the same state again. With
        // the first one chosen, a press on the second makes its toggle return true, which sets it
        // and clears the first. A press on the circle already chosen returns false and writes
        // nothing, so it stays chosen.
        if (!gui.Button(filter.captionArea, captionStyle, Tr(filter.caption)) && !on) continue;
        // Filters are told apart by address, so both loops must walk the same span by reference;
        // with copies, no address would match and all flags would be cleared.
        for (const Filter& each : filters) each.chosen = &each == &filter;
    }
}

}  // namespace

void DrawObjection(Gui& gui, std::initializer_list<std::string_view> lines, float y) {
    // Lines stand 0.04 apart, so a second line is drawn at `y` + 0.04. An empty list draws
    // nothing.
    for (const std::string_view line : lines) {
        DrawPanelNote(gui, y, line, "BodyTextCenterRed");
        y += 0.04f;
    }
}

void DrawRestrictionName(Gui& gui, std::string_view name, float y) {
    gui.Label(AtPanel(0.012f, y, 0.2f, 0.12f), "BodyTextCenterRed", name);
}

bool DrawGuardLine(Gui& gui) {
    // Being offline does not count as disconnected while the offline-mode toggle is set. A
    // restricted account is stopped in either case.
    const bool disconnected = Rooms().IsOffline() && !Memory::IPv6OfflineModeToggle;
    if (!disconnected && !Memory::isRestricted) return false;
    // When both reasons apply, the restriction is the one shown.
    DrawPanelNote(gui, 0.645f, Memory::isRestricted ? "Restricted: Contact Support" : "Check Network Connection!",
                  "BodyTextCenterRed");
    return true;
}

void DrawJoinFrame(Gui& gui) {
    gui.Label(BesidePanel(0.224f, 0.075f, 0.764f, 0.66f), "Border");
    gui.Label(BesidePanel(0.234f, 0.185f, 0.744f, 0.54f), "Checkered");
    RoomList::DrawHeading(gui, "Join A Race");
}

void DrawListFilters(Gui& gui) {
    // The captions end short of the next option and of the first row, whose presses they would take.
    const Filter filters[] = {{Memory::ShowAllRaces, "Show All", {0.635f, 0.1025f}, At(0.67f, 0.1f, 0.125f, 0.06f)},
                              {Memory::ShowOpenOnly, "Open Only", {0.8f, 0.1025f}, At(0.835f, 0.1f, 0.1f, 0.06f)}};
    DrawFilterRow(gui, filters, "TitleTextLeft");
}

void DrawListFiltersWithPin(Gui& gui) {
    // The circles grow with the screen's height and the gaps beside them with its width, so on a squarer screen a
    // caption keeps a fifth of a circle away from its own and from the next, and is set smaller where it must.
    constexpr float Pitch = 0.12f;
    const auto filter = [](bool& chosen, std::string_view caption, float x) {
        Rect area = At(x + 0.02f, 0.12f, 0, 0.04f);
        const Rect circle = OptionAt(x, 0.12f);
        const float gap = circle.width / 5;
        // With a circle at 1100 that is 50 wide, the gap is 10 and the caption starts at 1160 or
        // further right.
        area.x = std::max(area.x, circle.x + circle.width + gap);
        // If the next option starts at 1330, a caption from 1160 gets 1330 - 10 - 1160 = 160 and
        // ends one gap before it. The last filter is measured the same way, against an option that
        // is not there.
        area.width = At(x + Pitch, 0, 0, 0).x - gap - area.x;
        return Filter{chosen, caption, {x, 0.12f}, area};
    };
    const Filter filters[] = {filter(Memory::ShowAllRaces, "Show All", 0.58f),
                              filter(Memory::ShowOpenOnly, "Open Only", 0.58f + Pitch),
                              filter(Memory::ShowPinFilterList, "Pin Filter", 0.58f + 2 * Pitch)};
    DrawFilterRow(gui, filters, "TitleText");
}

void DrawTournamentBanner(Gui& gui) {
    // A status without an entry shows no text, but the button below is still drawn. The statuses
    // in the table differ, so at most one text appears.
    for (const auto& [status, text] : Banners) {
        if (status == Memory::RaceStatus) gui.Label(AtPanel(0.207f, 0.67f, 0.6f, 0.12f), "TitleText", Tr(text));
    }
    if (!gui.Button(At(0.792f, 0.67f, 0.19f, 0.06f), "Button", Tr("TOURNAMENTS"))) return;
    MenuDriver::ActivateSub("Profile");
    MenuDriver::UpdateGameSubScreen("");
}

void DrawRestrictedNotice(Gui& gui) {
    constexpr std::array Lines{"Please Contact Support To Convert Your Garage", "In Order To Play Online",
                               "Click On Account On The Title Screen"};
    // Rows are placed within the list's area, and the first line goes to row 3, the others to rows
    // 4 and 5.
    const auto list = gui.Group(RoomList::ListArea());
    for (int row = 3; const char* line : Lines) {
        Rect rect = RoomList::RowAt(row++);
        // Drops the left offset that `RowAt` gives, so the line starts at the group's own edge.
        rect.x = 0;
        gui.Label(rect, "BodyTextCenterRed", Tr(line));
    }
}

}  // namespace kestrune
