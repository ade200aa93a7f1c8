/*
 * Lets whoever runs the server read and change its stored data without the ticket and route that a
 * client's request needs. The work runs inside Service::Transact, with the lookup of the player in
 * the same transaction as the read or write that follows it, so no other request comes between the
 * two. Reads bring their result out through Fetch. A Refusal is not turned into an Answer here, as
 * it is for a client, but reaches the caller as an exception.
 */
#include "server/Operator.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "server/calls/Accounts.h"
#include "server/calls/Economy.h"
#include "server/tournaments/Official.h"

namespace kestrune::Server {
namespace {

template <class Work>
auto Fetch(Service& service, Work work) {
    // Transact takes work that returns nothing, so the result is made empty first and filled from
    // inside. Its type must therefore have a default constructor.
    std::invoke_result_t<Work, Call&> result{};
    service.Transact([&](Call& call) { result = work(call); });
    return result;
}

// The order settles what an ambiguous text means. "12345" is the account of that id if there is
// one, and otherwise is tried as a display name, then as a user name. User names are stored in
// lower case, hence the ToLower.
PlayerId FindPlayer(Call& call, std::string_view player) {
    if (const auto id = ParseInt64(player); id && call.storage.HasAccount(*id)) return *id;
    if (const auto id = call.storage.FindDisplayName(player)) return *id;
    if (const auto id = call.storage.FindLink(UserNameLink, ToLower(player))) return *id;
    throw Refusal(ErrorCode::UnknownAccount, "There is no such player.");
}

}  // namespace

TextMap Operator::TitleData() {
    return Fetch(service_, [](Call& call) { return call.storage.GetAll({Shelf::Title}); });
}

void Operator::SetTitleData(std::string_view key, std::string_view value) {
    // A plain write of this key would change the status without the clearing and seeding that
    // belong to it.
    if (key == "TournamentStatus") return ForceTournamentStatus(value);
    service_.Transact([&](Call& call) { call.storage.Set({Shelf::Title}, key, value); });
}

std::vector<NewsItem> Operator::News() {
    return Fetch(service_, [](Call& call) { return call.storage.News(); });
}

void Operator::SetNews(const std::string& title, const std::string& body) {
    service_.Transact([&](Call& call) {
        body.empty() ? call.storage.DeleteNews(title) : call.storage.SetNews({title, body});
    });
}

TextMap Operator::PlayerKeys(std::string_view player, Shelf::Kind shelf) {
    return Fetch(service_, [&](Call& call) { return call.storage.GetAll({shelf, FindPlayer(call, player)}); });
}

void Operator::SetPlayerKey(std::string_view player, Shelf::Kind shelf, std::string_view key, std::string_view value) {
    // The game puts it at a fixed place in the names of rooms.
    Require(key != "verifiedPlayer" || IsOneOf(value, {"", "0", "1", "2"}), ErrorCode::Refused,
            "verifiedPlayer is 0, 1 or 2.");
    service_.Transact([&](Call& call) {
        const Shelf own{shelf, FindPlayer(call, player)};
        value.empty() ? call.storage.Erase(own, key) : call.storage.Set(own, key, value);
    });
}

Inventory Operator::InventoryOf(std::string_view player) {
    return Fetch(service_, [&](Call& call) {
        // The function called next takes its player from the call, and an operator's call starts
        // without one.
        call.player = FindPlayer(call, player);
        return Server::InventoryOf(call);
    });
}

int Operator::Grant(std::string_view player, std::string_view currency, int amount) {
    return Fetch(service_,
                 [&](Call& call) { return ChangeBalance(call.storage, FindPlayer(call, player), currency, amount); });
}

void Operator::GiveItem(std::string_view player, std::string_view productId) {
    service_.Transact([&](Call& call) { GiveProduct(call.storage, FindPlayer(call, player), productId); });
}

void Operator::ForceTournamentStatus(std::string_view status) {
    service_.Transact([&](Call& call) { ForceStatus(call, status); });
}

std::vector<Event> Operator::Events(std::string_view name) {
    return Fetch(service_, [&](Call& call) { return call.storage.Events(name); });
}

}  // namespace kestrune::Server
