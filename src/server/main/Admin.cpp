/*
 * Runs the operator's text commands from one table, which drives the lookup, the argument check
 * and the help text alike. A command's words are matched by name, counted against its argument
 * description and then passed to its functions, which call the operator object. Mistakes are
 * thrown as runtime errors whose text is meant for the console.
 */
#include "server/main/Admin.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace kestrune::Server {
namespace {

using Words = std::span<const std::string>;

// Matches the exact lower-case spelling, and throws on anything else before the operator object is
// called.
Shelf::Kind ShelfNamed(std::string_view name) {
    if (name == "user") return Shelf::User;
    if (name == "read-only") return Shelf::ReadOnly;
    if (name == "publisher") return Shelf::Publisher;
    throw std::runtime_error("the kinds of data are user, read-only and publisher");
}

Json Grant(Operator& admin, Words words) {
    // A negative amount passes, which is how a balance is lowered.
    const std::optional<int> amount = ParseInt(words[2]);
    if (!amount) throw std::runtime_error("the amount must be a whole number");
    return admin.Grant(words[0], words[1], *amount);
}

Json ShowEvents(Operator& admin, Words words) {
    Json events = Json::array();
    for (const Event& event : admin.Events(words[0]))
        events.push_back({{"time", event.time}, {"player", event.player}, {"body", event.body}});
    return events;
}

/// A command shows something, changes something, or changes something and shows the outcome.
struct Command {
    // `arguments` is more than help: its space-separated words are counted to learn how many the
    // command takes, so "PLAYER GO|CA|AC AMOUNT" means three. Each placeholder must stay one word.
    std::string_view name, arguments, purpose;
    // Null for a command that only shows something.
    void (*change)(Operator&, Words);
    Json (*show)(Operator&, Words) = nullptr;
};

// The functions index their words without checking, relying on RunAdminCommand to have matched the
// count first. A new row must therefore describe as many arguments as its functions read.
constexpr Command Commands[] = {
    {"title", "", "show the title data", nullptr, [](Operator& o, Words) -> Json { return o.TitleData(); }},
    {"set-title", "KEY VALUE", "set one key of it", [](Operator& o, Words w) { o.SetTitleData(w[0], w[1]); }},
    {"news", "", "show the news", nullptr, [](Operator& o, Words) -> Json { return o.News(); }},
    {"set-news", "TITLE BODY", "General, Warzone or WarzoneUrgent; an empty body removes it",
     [](Operator& o, Words w) { o.SetNews(w[0], w[1]); }},
    {"keys", "PLAYER KIND", "show a player's user, read-only or publisher data", nullptr,
     [](Operator& o, Words w) -> Json { return o.PlayerKeys(w[0], ShelfNamed(w[1])); }},
    {"set-key", "PLAYER KIND KEY VALUE", "set one key of it; an empty value removes it",
     [](Operator& o, Words w) { o.SetPlayerKey(w[0], ShelfNamed(w[1]), w[2], w[3]); }},
    {"inventory", "PLAYER", "show a player's balances and items", nullptr,
     [](Operator& o, Words w) -> Json { return o.InventoryOf(w[0]); }},
    {"grant", "PLAYER GO|CA|AC AMOUNT", "add to a balance, or take from it", nullptr, Grant},
    {"give", "PLAYER PRODUCT", "put an item of the store into the inventory",
     [](Operator& o, Words w) { o.GiveItem(w[0], w[1]); }},
    {"phase", "STATUS", "hold a tournament status, such as BracketNTRace or Off; auto releases it",
     [](Operator& o, Words w) { o.ForceTournamentStatus(w[0]); },
     [](Operator& o, Words) -> Json { return o.TitleData()["TournamentStatus"]; }},
    {"events", "NAME", "show the stored player events of that name", nullptr, ShowEvents},
};

}  // namespace

Json RunAdminCommand(Operator& admin, Words words) {
    // No words at all look up the empty name, which no row has, so that case ends in the throw
    // below and `subspan(1)` always has a first word to skip.
    const Command* command = std::ranges::find(Commands, words.empty() ? "" : words.front(), &Command::name);
    if (command == std::end(Commands)) throw std::runtime_error("there is no such command; see admin --help");
    const Words arguments = words.subspan(1);
    // An empty description is counted as zero here and not left to Split, whose answer for empty
    // text might be one empty piece.
    if (arguments.size() != (command->arguments.empty() ? 0 : Split(command->arguments, ' ').size()))
        throw std::runtime_error(fmt::format("usage: admin {} {}", command->name, command->arguments));
    // The change comes first, so that a command with both functions, such as "phase", shows the
    // state after it.
    if (command->change) command->change(admin, arguments);
    // A null value tells the caller that there is nothing to print.
    return command->show ? command->show(admin, arguments) : Json();
}

std::string DescribeAdminCommands() {
    std::string text = "Commands (PLAYER is a player id, display name or user name):\n";
    // The name and arguments are padded to 32 columns to line the purposes up; longer ones would
    // push theirs right, not be cut.
    for (const Command& command : Commands)
        text += fmt::format("  {:32}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    return text;
}

}  // namespace kestrune::Server
