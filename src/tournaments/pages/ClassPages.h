#pragma once

#include <array>
#include <string>

#include "platform/gui/Gui.h"
#include "race/scene/TournamentClasses.h"

// What a class's qualifying page and its round page have in common.
namespace kestrune {

/// A class that any car may enter is run on a dial-in. The others have the delay box alone.
void DrawClassEditors(Gui& gui, const TournamentClass& entry);

/// The current car is of the class, or another has been chosen for its races.
bool HasCarFor(const TournamentClass& entry);
bool PassesInspection(const TournamentClass& entry);

/// Two lines that ask for a car of the class before `activity`, such as "Racing".
std::array<std::string, 2> BuildACarLines(const TournamentClass& entry, std::string_view activity);

/// Centred lines of the left column; `y` is the top of the first one's box.
void DrawNotice(Gui& gui, float y, std::initializer_list<std::string_view> lines);

}  // namespace kestrune
