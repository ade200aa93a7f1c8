#include "core/Memory.h"

namespace kestrune {

void TournamentMemory::ReadRoundNumber() {}  // TODO

void TournamentMemory::UpdateGeneralTournamentStatuses() {}  // TODO

void TournamentMemory::ClearTournamentState() {}  // TODO

}  // namespace kestrune
