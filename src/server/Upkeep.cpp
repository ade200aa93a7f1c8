#include "server/Upkeep.h"

#include "server/calls/Growth.h"
#include "server/calls/Statistics.h"
#include "server/tournaments/Custom.h"
#include "server/tournaments/Official.h"

namespace kestrune::Server {
namespace {

constexpr Seconds EventLifetime = 30 * Day;

/// True once for each period.
bool Begins(Call& call, std::string_view name, std::int64_t period) {
    if (call.storage.GetNumber({Shelf::ServerNotes}, name) == period) return false;
    call.storage.SetNumber({Shelf::ServerNotes}, name, period);
    return true;
}

}  // namespace

void CatchUp(Call& call) {
    // 7 pm Eastern is midnight UTC, and Sunday evening is when UTC's Monday begins. Day 0 was a Thursday.
    const std::int64_t day = call.now / Day;
    if (Begins(call, "day", day)) {
        call.storage.ClearBoard(ListBoard);
        call.storage.ClearShelves(Shelf::SpotAttempts);
    }
    if (Begins(call, "week", (day + 3) / 7))
        for (const RacingClass& racingClass : RacingClasses) call.storage.ClearBoard(racingClass.pointsBoard);
    if (Begins(call, "hour", call.now / Hour)) {
        call.storage.Prune(call.now, call.now - EventLifetime);
        for (const Shelf::Kind counts : HourlyShelves) call.storage.ClearShelves(counts);
    }

    FollowTimetable(call);
    SweepCustomTournaments(call);
}

}  // namespace kestrune::Server
