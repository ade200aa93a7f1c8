#pragma once

#include "server/Service.h"

namespace kestrune::Server {

/// What the person who runs a server can do to it. A `player` is a player id, a display name or a user name.
/// A request that makes no sense throws a Refusal.
class Operator {
public:
    explicit Operator(Service& service) : service_(service) {}

    TextMap TitleData();
    void SetTitleData(std::string_view key, std::string_view value);

    std::vector<NewsItem> News();
    /// Replaces the item of that title; an empty body removes it.
    void SetNews(const std::string& title, const std::string& body);

    /// `shelf` is Shelf::User, ReadOnly or Publisher.
    TextMap PlayerKeys(std::string_view player, Shelf::Kind shelf);
    /// An empty value removes the key.
    void SetPlayerKey(std::string_view player, Shelf::Kind shelf, std::string_view key, std::string_view value);

    Inventory InventoryOf(std::string_view player);
    /// A negative amount takes away. Gives the new balance.
    int Grant(std::string_view player, std::string_view currency, int amount);
    void GiveItem(std::string_view player, std::string_view productId);

    /// Holds a "TournamentStatus", such as "BracketNTQualifying", "QualifyingFinished", "BracketNTRace" or "Off", with
    /// the clearing and seeding that lead to it. "auto" returns to the timetable.
    void ForceTournamentStatus(std::string_view status);

    /// The stored events of that name, oldest first. A recorded cloud function is an event of its own name.
    std::vector<Event> Events(std::string_view name);

private:
    Service& service_;
};

}  // namespace kestrune::Server
