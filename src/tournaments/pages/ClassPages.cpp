/*
 * Decides which editors, entry checks and notice lines a class's page shows, with classes that
 * take any car passing the car checks at once.
 */
#include "tournaments/pages/ClassPages.h"

#include <fmt/format.h>

#include "carbuild/TechCard.h"
#include "race/modes/RacePanel.h"
#include "race/timing/Options.h"
#include "tournaments/pages/Editors.h"

namespace kestrune {

void DrawClassEditors(Gui& gui, const TournamentClass& entry) {
    if (!entry.TakesAnyCar()) return DrawDelayBox(gui);
    DrawDelayAndDialInBoxes(gui, Options::IsQualifying() ? PagedPlateY : LonePlateY);
}

bool HasCarFor(const TournamentClass& entry) {
    // The order matters: racingClass counts from 1 and serves as an index only for classes tied to
    // a car. A slot of -1 holds no car.
    return entry.TakesAnyCar() || Memory::Class == entry.racingClass ||
           (Memory::Garage && *Memory::Garage->backupCarID.Slots()[entry.racingClass - 1] != -1);
}

bool PassesInspection(const TournamentClass& entry) {
    return entry.TakesAnyCar() || TechCard::CheckTechCard(entry.racingClass);
}

std::array<std::string, 2> BuildACarLines(const TournamentClass& entry, std::string_view activity) {
    // Initials leave room for one more word on the first line.
    if (entry.name.size() <= 3) return {fmt::format("Build a {} Car", entry.name), fmt::format("Before {}", activity)};
    return {fmt::format("Build a {}", entry.name), fmt::format("Car Before {}", activity)};
}

void DrawNotice(Gui& gui, float y, std::initializer_list<std::string_view> lines) {
    constexpr float Pitch = 0.05f;
    // The exchange hands over the old y, so three lines from 0.55 stand at 0.55, 0.60 and 0.65.
    for (const std::string_view line : lines) DrawPanelNote(gui, std::exchange(y, y + Pitch), line);
}

}  // namespace kestrune
