/*
 * Defines four members of TournamentMemory and Profile with empty bodies: calls to them return at
 * once, read none of their arguments and change no state.
 */
#include "core/Memory.h"
#include "tournaments/Profile.h"

namespace kestrune {

void TournamentMemory::UpdateCustomTournamentState(const Json&, const Backend::EntityKey&, const Backend::GroupObjects&,
                                                   bool) {}  // TODO

void TournamentMemory::ProcessCustomTournamentStatistics(const Backend::GroupObjects&, const std::string&,
                                                         TournamentStatistic) {}  // TODO

void Profile::StepCustomLobby() {}  // TODO

void Profile::DrawCustomLobby(Gui&) {}  // TODO

}  // namespace kestrune
