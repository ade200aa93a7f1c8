/*
 * Runs a backend server inside the test and lets any number of players call it. SteppedServer owns
 * the server, its data folder and the clock value, and hands out players that have logged in by
 * the time they are returned. A player's calls run through AskRaw, which adds the ticket from the
 * login. Ask and its kin return the raw answer for tests that expect a refusal, checked with
 * FailsWith, while Do and Run unwrap the result and throw on an error.
 */
#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "platform/backend/wire/RecordsJson.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "server/LocalServer.h"

namespace kestrune::Server {

/// One of many clients of a server, whose calls wait for their answers.
class BackendPlayer {
public:
    /// Logs in as the guest of that device.
    BackendPlayer(std::unique_ptr<Transport> line, const std::string& device) : name(device), line_(std::move(line)) {
        // The ticket is still empty during this call, and AskRaw sends it that way. The calls that
        // follow carry the one stored below.
        const Json login =
            Do("LoginWithDevice",
               {{"titleId", Settings::TitleId()}, {"kind", "custom"}, {"id", device}, {"createAccount", true}});
        ticket = login.at("ticket");
        id = login.at("playerId");
    }

    /// Takes the device's name as user name and display name.
    void SignUp() {
        Do("AddCredentials", Registration{name, name + "@example.com", "secret-" + name});
        Do("SetDisplayName", {{"name", name}});
    }

    Answer Ask(const std::string& call, const Json& arguments = Json::object(), const std::string& requestId = "") {
        return AskRaw(call, ToText(arguments), requestId);
    }
    Answer AskRaw(const std::string& call, const std::string& body, const std::string& requestId = "") {
        return line_->Exchange({call, body, ticket, requestId});
    }
    /// Throws unless it succeeds.
    Json Do(const std::string& call, const Json& arguments = Json::object()) { return ResultOf(Ask(call, arguments)); }

    Answer AskFunction(const std::string& function, const Json& argument = nullptr) {
        return Ask("CallFunction", {{"name", function}, {"argument", argument}, {"record", true}});
    }
    Json Run(const std::string& function, const Json& argument = nullptr) {
        return ResultOf(AskFunction(function, argument));
    }

    Balances Money() { return Do("GetInventory").at("balances"); }
    std::string ReadOnly(const std::string& key) { return Do("GetReadOnlyData").value(key, ""); }
    std::string Title(const std::string& key) { return Do("GetTitleData").value(key, ""); }

    void Score(const std::string& board, int value) {
        Do("UpdateStatistics", {{"statistics", std::vector<Statistic>{{board, value}}}});
    }
    /// Rows as "name=value".
    std::vector<std::string> Board(const std::string& board) {
        std::vector<std::string> rows;
        // Asks for up to 100 rows from the top and converts each from JSON. A player without a
        // display name shows as "=30".
        for (const LeaderboardRow row : Do("GetLeaderboard", {{"name", board}, {"start", 0}, {"count", 100}}))
            rows.push_back(row.displayName.value_or("") + "=" + std::to_string(row.value));
        return rows;
    }

    std::vector<Membership> Groups() { return Do("ListMemberships", {{"entity", EntityKey{id, "player"}}}); }
    GroupObjects ReadGroup(const Json& group) { return Do("GetGroupObjects", {{"group", group}}); }
    // Sends back the version that came with `read`, so a test can try a write based on an outdated
    // read by holding on to an older one.
    Answer WriteGroup(const GroupObjects& read, const std::string& object, const Json& value) {
        return Ask("SetGroupObject",
                   {{"group", read.group}, {"expectedVersion", read.version}, {"name", object}, {"object", value}});
    }

    std::string name, id, ticket;

private:
    static Json ResultOf(const Answer& answer) {
        if (answer.error) throw std::runtime_error(answer.error->Report());
        return answer.result;
    }

    std::unique_ptr<Transport> line_;
};

// Prints the whole encoded answer when an expectation fails. An answer without an error does not
// match, whatever the code.
MATCHER_P(FailsWith, code, "") {
    *result_listener << arg.Encode();
    return arg.error && arg.error->code == code;
}

/// A server in the test's process, on a clock that the test moves.
class SteppedServer : public testing::Test {
protected:
    /// Tuesday, 10 June 2025, 00:00 Eastern.
    static constexpr Seconds Midnight = 1'749'531'600;

    SteppedServer() { Restart(); }

    // `emplace` destroys the old server before it builds the new one, so the two never share the
    // folder. Data in the folder and `now` carry over, but players made earlier keep the line that
    // the old server gave them.
    void Restart() {
        server.emplace(Config{
            .dataFolder = folder.Path(), .clock = [this] { return now; }, .throwaway = true, .sandboxStore = true});
    }

    BackendPlayer& Guest(const std::string& name) { return players.emplace_back(server->Connect(), name); }
    BackendPlayer& Member(const std::string& name) {
        BackendPlayer& player = Guest(name);
        player.SignUp();
        return player;
    }

    // Members are destroyed in reverse order: the players go first, then the server, and the
    // folder outlives both.
    TemporaryFolder folder;
    // Starts 36,360 seconds after Midnight and stands still until the test changes it. The
    // server's clock reads this member at each call.
    Seconds now = Midnight + 10 * Hour + 6 * Minute;
    std::optional<LocalServer> server;
    // A deque, because adding a player at its end leaves references to the earlier ones valid.
    // With a vector, those returned by Guest and Member could dangle.
    std::deque<BackendPlayer> players;
};

}  // namespace kestrune::Server
