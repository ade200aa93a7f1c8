/*
 * Reads a group's "players" and "pos" into two lists that belong together by index. StatOf and
 * Entrants stop at the shorter list, ProcessCustomByes changes statistics in place through StatOf,
 * and Positions turns them back into texts. Nothing here is sent to the backend.
 */
#include "tournaments/custom/TournamentField.h"

#include <utility>

#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

// One bad element empties the list. Skipping it instead would shift the later ones and pair names
// with the wrong statistics.
template <class Element>
std::vector<Element> ListOf(const Json& list, std::optional<Element> (*parse)(const Json&)) {
    if (!list.is_array()) return {};
    std::vector<Element> elements;
    for (const Json& value : list) {
        const std::optional<Element> element = parse(value);
        if (!element) return {};
        elements.push_back(*element);
    }
    return elements;
}

std::optional<TournamentStatistic> StatisticOf(const Json& value) {
    const auto number = WholeNumberOf(value);
    if (!number || !std::in_range<std::int32_t>(*number)) return std::nullopt;
    return TournamentStatistic{static_cast<std::int32_t>(*number)};
}

}  // namespace

TournamentField::TournamentField(const Backend::GroupObjects& group)
    : players(ListOf<std::string>(Member(group.objects, "players"), As<std::string>)),
      stats(ListOf(Member(group.objects, "pos"), StatisticOf)) {}

// A name that is not found gives an index equal to the list's size, which fails the test. The
// pointer is into `stats`.
TournamentStatistic* TournamentField::StatOf(const std::string& name) {
    const size_t index = std::ranges::find(players, name) - players.begin();
    return index < std::min(players.size(), stats.size()) ? &stats[index] : nullptr;
}

std::vector<Entrant> TournamentField::Entrants(const std::string& ownName) const {
    std::vector<Entrant> entrants;
    for (size_t i = 0; i < std::min(players.size(), stats.size()); ++i)
        entrants.push_back({players[i], stats[i], players[i] == ownName});
    return entrants;
}

// An empty opposite slot counts as a bye even if its race is still undecided, so the round before
// must be settled first.
bool TournamentField::ProcessCustomByes(const RoundPlacements& placements, int round) {
    if (!IsRacedRound(round) || std::ssize(placements) < round) return false;
    bool granted = false;
    for (const auto& [slot, name] : placements[round - 1]) {
        TournamentStatistic* stat = StatOf(name);
        if (!stat || stat->HasWon(round) || OpponentOf(placements, round, slot)) continue;
        stat->SetWon(round);
        granted = true;
    }
    return granted;
}

Json TournamentField::Positions() const {
    Json texts = Json::array();
    for (const TournamentStatistic stat : stats) texts.push_back(std::to_string(stat.stat));
    return texts;
}

}  // namespace kestrune
