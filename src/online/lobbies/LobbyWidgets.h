#pragma once

#include <string_view>

#include "platform/gui/Gui.h"

// The pieces of the lobby frame, which the custom tournaments' screen shares. They translate their texts, all but the
// names of car restrictions.
namespace kestrune {

/// Red lines in the host panel, one under the other, which say what is in the way.
void DrawObjection(Gui& gui, std::initializer_list<std::string_view> lines, float y = 0.555f);
/// The same line for a car restriction's name, such as "Steel Body Only", which stands in English in every language,
/// as on the heads-up lobby's option.
void DrawRestrictionName(Gui& gui, std::string_view name, float y);
/// Says so, and answers true, when the account or the network forbids hosting.
bool DrawGuardLine(Gui& gui);

/// The join panel's border, field and title.
void DrawJoinFrame(Gui& gui);
/// The radio buttons "Show All" and "Open Only", and the same with "Pin Filter".
void DrawListFilters(Gui& gui);
void DrawListFiltersWithPin(Gui& gui);
/// What the official tournaments are doing, and the way there.
void DrawTournamentBanner(Gui& gui);
/// In the list's place.
void DrawRestrictedNotice(Gui& gui);

}  // namespace kestrune
