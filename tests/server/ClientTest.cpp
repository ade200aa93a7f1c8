/*
 * Runs the game's backend client against a server in the same process and against a real one over
 * HTTP and HTTPS, with the same expectations for all three. The fixture starts the server and
 * connects the client, whose connection and login are shared by its free functions, so a login
 * decides for whom the later calls act. Answers reach their callbacks only when they are
 * delivered, which Await does by settling after its call. Tests of raw requests, of several
 * players or of threads go round that client and open lines of their own.
 */
#include <thread>

#include "platform/backend/Connection.h"
#include "platform/backend/HttpTransport.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "support/BackendPlayer.h"
#include "support/RealServer.h"

namespace kestrune::Server {
namespace {

using namespace testing;
using enum ErrorCode;

// Delivers once before the first check and again after every pause, so answers that came in during
// a pause are handed out before it returns. Calls started by a callback are waited for too, since
// the client is asked again whether it is busy.
void Settle() {
    for (DeliverAnswers(); IsBusy(); DeliverAnswers()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// After a failure the result keeps its default value, so a result of 0 or false proves nothing
// unless the error is looked at too.
template <class Result>
struct Outcome {
    Result result{};
    std::optional<ErrorCode> error;
};

/// Makes a call of the client and waits for its callback.
template <class Result = bool, class Function, class... Arguments>
Outcome<Result> Await(Function function, const Arguments&... arguments) {
    // The callbacks write into this local by reference, so every answer has to be in before the
    // function returns; the call to Settle sees to that. A success callback without arguments
    // leaves the result untouched, which is why such calls are judged by their error alone.
    Outcome<Result> outcome;
    function(
        arguments..., [&](const auto&... result) { ((outcome.result = result), ...); },
        [&](const Error& error) { outcome.error = error.code; });
    Settle();
    return outcome;
}

Outcome<int> ChangeGold(decltype(AddCurrency)* change, int amount) {
    // The currency calls take the request id after the callbacks, where Await cannot put it, so a
    // lambda fixes the order. Each call gets a new id, because a repeated one would not act again.
    return Await<int>([&](auto... callbacks) { change(Gold, amount, callbacks..., NewRequestId()); });
}

// An Outcome without an error compares equal to this.
constexpr auto Success = std::nullopt;
const Registration Ann{"Ann77", "ann@example.com", "top secret"};

/// The game's client against each way of reaching a server.
class Client : public TestWithParam<std::string> {
protected:
    // The server has to exist before Connect, since NewLine asks it for a transport. Exactly one
    // of local and real is filled, and the other helpers tell the two cases apart by local.
    Client() {
        if (GetParam() == "InProcess") {
            local.emplace(Config{.dataFolder = folder.Path(), .throwaway = true});
        } else {
            real.emplace(std::vector<std::string>{},
                         GetParam() == "Https" ? RealServer::Security::Tls : RealServer::Security::Plain);
        }
        Connect(NewLine(), Pacing::Background);
    }
    // Runs before the members are destroyed, so the client lets go of its line while the server is
    // still there.
    ~Client() override { Disconnect(); }

    // Every call opens a further line to the same server. The tests use it for other players and
    // for requests outside the client's login.
    std::unique_ptr<Transport> NewLine() {
        return local ? local->Connect() : MakeHttpTransport(real->Url(), real->Certificate());
    }
    std::filesystem::path DataFolder() const { return local ? folder.Path() : real->DataFolder(); }

    static Outcome<LoginResult> DeviceLogin(const std::string& id, bool create = true, const InfoRequest& info = {}) {
        return Await<LoginResult>(LoginWithDevice, DeviceIdKind::Android, id, create, info);
    }
    // The ending decides the kind of login: a text ending in ".com" goes to the email call and
    // anything else to the user name call.
    static auto PasswordLogin(const std::string& login, const std::string& password) {
        return Await<LoginResult>(login.ends_with(".com") ? LoginWithEmail : LoginWithUserName, login, password,
                                  InfoRequest{});
    }

    // Declared before the servers and so destroyed after them: a local server never outlives the
    // folder it writes to.
    TemporaryFolder folder;
    std::optional<LocalServer> local;
    std::optional<RealServer> real;
};

INSTANTIATE_TEST_SUITE_P(Transports, Client, Values("InProcess", "Http", "Https"),
                         [](const auto& info) { return info.param; });

TEST_P(Client, DeviceLoginBringsWhatWasAskedFor) {
    EXPECT_EQ(DeviceLogin("phone", false).error, UnknownAccount);
    EXPECT_EQ(DeviceLogin("").error, Malformed);
    // Without a login the call is turned down at once by its return value, and neither callback
    // may run.
    EXPECT_FALSE(GetInventory([](auto) { FAIL(); }, [](auto) { FAIL(); }));

    const LoginResult first = DeviceLogin("phone").result;
    EXPECT_TRUE(first.newlyCreated);
    // These calls are not waited for one by one. The login below settles them all, and it can only
    // show their effect if they are carried out in order.
    UpdateUserData({{"Garage3", "cars"}, {"TeamColor", "red"}});
    UpdateUserData({{"saveVersion", "3"}});
    AddCurrency(Cash, 10'000);

    // The answer holds just what was asked for: "unset" has no title data and is left out, and
    // TeamColor is stored but not requested. Garage3 is still there after the second update, so an
    // update leaves the keys it does not name alone.
    const LoginResult again = DeviceLogin("phone", false, {{"mtc2", "unset"}, {"Garage3", "saveVersion"}, {}}).result;
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.entity, first.entity);
    EXPECT_THAT(again.info.titleData, ElementsAre(Key("mtc2")));
    EXPECT_THAT(again.info.userData, ElementsAre(Pair("Garage3", "cars"), Pair("saveVersion", "3")));
    EXPECT_THAT(again.info.inventory.balances, FieldsAre(0, 10'000, 0));
    EXPECT_THAT(again.info.account, FieldsAre(std::nullopt, "phone", std::nullopt, std::nullopt));
}

TEST_P(Client, CallsActAndAnswerInOrderAndLater) {
    DeviceLogin("phone");
    std::vector<std::string> seen;
    const int defects = Log::DefectCount();
    // The large save goes first, so a client that let the small calls overtake it would show in
    // the order of the answers.
    for (const std::string& garage : {std::string(1'500'000, 'x'), std::string("small")}) {
        // The exception must stay inside the delivery of this one answer: it is logged as a
        // defect, once per round and so twice in all, and the calls behind it still get theirs.
        UpdateUserData({{"Garage3", garage}}, [] { throw std::runtime_error("a faulty callback"); });
        GetUserData({"Garage3"}, [&](const TextMap& data) { seen.push_back(data.at("Garage3").substr(0, 5)); });
        GetContentUrl("bundle", {}, [&](const Error& error) { seen.push_back(error.Name()); });
    }
    // No callback has run yet, as answers wait until they are delivered.
    EXPECT_THAT(seen, IsEmpty());
    Settle();
    EXPECT_THAT(seen, ElementsAre("xxxxx", "NotFound", "small", "NotFound"));
    EXPECT_EQ(Log::DefectCount(), defects + 2);
}

TEST_P(Client, RegistersAndLogsInWithAPassword) {
    ASSERT_EQ(Await<LoginResult>(Register, Ann, InfoRequest{}).error, Success);
    EXPECT_EQ(Await(AddCredentials, Registration{"Other", "other@example.com", "123456"}).error, AlreadyLinked);
    EXPECT_EQ(Await<std::string>(SetDisplayName, "FastAnn").result, "FastAnn");

    // Changes to an account without credentials. On the registered one each row below would be
    // refused as already linked, before its own fault could show.
    DeviceLogin("phone");
    // Each row is built around one fault. The first two differ from Ann's name and address only in
    // case, so both are compared without regard to it.
    const std::pair<Registration, ErrorCode> refused[] = {
        {{"ann77", "bob@example.com", "123456"}, UserNameTaken},
        {{"Bob", "ANN@example.com", "123456"}, EmailTaken},
        {{"B b", "bob@example.com", "123456"}, BadUserName},
        {{"Bob", "bob@example.com\nBcc: x", "123456"}, BadEmail},
        {{"Bob", "bob@example.com", "12345"}, BadPassword},
        {{"FuckBob", "bob@example.com", "123456"}, ProfaneName},
    };
    for (const auto& [registration, code] : refused) EXPECT_EQ(Await(AddCredentials, registration).error, code);
    EXPECT_EQ(Await<std::string>(SetDisplayName, "fastann").error, NameUnavailable);

    EXPECT_EQ(PasswordLogin("Nobody", Ann.password).error, UnknownAccount);
    // A wrong password has a different code for a login by name than for one by email.
    EXPECT_EQ(PasswordLogin(Ann.userName, "guess").error, WrongPassword);
    EXPECT_EQ(PasswordLogin(Ann.email, "guess").error, WrongEmailPassword);
    EXPECT_EQ(PasswordLogin("ANN77", Ann.password).result.info.account.displayName, "FastAnn");
}

TEST_P(Client, MovesADeviceOnlyByForce) {
    DeviceLogin("first");
    // From here on the client is logged in as the second player, and the links below are made for
    // that account.
    const std::string second = DeviceLogin("second").result.playerId;
    // Linking a device that already belongs to the account is no error.
    EXPECT_EQ(Await(LinkDevice, DeviceIdKind::Android, "second", false).error, Success);
    EXPECT_EQ(Await(LinkDevice, DeviceIdKind::Android, "first", false).error, DeviceIdTaken);
    BackendPlayer desktop(NewLine(), "desktop");
    EXPECT_EQ(Await(LinkDevice, DeviceIdKind::Custom, "desktop", false).error, CustomIdTaken);

    // Force takes the device away from the first player. It also replaces the device this account
    // had, and the login below with "first" leads to the second player.
    EXPECT_EQ(Await(LinkDevice, DeviceIdKind::Android, "first", true).error, Success);
    EXPECT_EQ(Await<AccountInfo>(GetAccountInfo).result.androidId, "first");
    EXPECT_EQ(DeviceLogin("first").result.playerId, second);
}

TEST_P(Client, RecoveryLinkWorksOnceAndEndsOldLogins) {
    Await<LoginResult>(Register, Ann, InfoRequest{});
    ASSERT_EQ(Await(SendRecoveryEmail, Ann.email).error, Success);
    // Takes the first file in the outbox, which is enough because one mail was sent into a fresh
    // folder.
    const std::string mail = *ReadFile(*std::filesystem::directory_iterator(DataFolder() / "outbox"));
    // The token stands between the first '#' of the mail and the end of that line.
    const std::string token = Split(Split(mail, '#').at(1), '\n').front();
    // The token of the mail is no ticket: used as one it opens nothing.
    EXPECT_THAT(NewLine()->Exchange({"GetInventory", "{}", token}), FailsWith(TicketExpired));

    const Request reset{"ResetPassword", ToText({{"token", token}, {"password", "brand new"}})};
    EXPECT_FALSE(NewLine()->Exchange(reset).error);
    EXPECT_THAT(NewLine()->Exchange(reset), FailsWith(Forbidden));
    // The login from the registration ends with the new password, and the client drops its ticket
    // on hearing so.
    EXPECT_EQ(Await<Inventory>(GetInventory).error, TicketExpired);
    EXPECT_FALSE(HasTicket());
    EXPECT_EQ(PasswordLogin(Ann.email, "brand new").error, Success);
}

TEST_P(Client, BalancesNeitherOverdrawNorOverflow) {
    DeviceLogin("phone");
    EXPECT_EQ(ChangeGold(SubtractCurrency, 0).error, Success);
    EXPECT_EQ(ChangeGold(SubtractCurrency, 1).error, InsufficientFunds);
    // Refused outright, since subtracting -1 would otherwise add money.
    EXPECT_EQ(ChangeGold(SubtractCurrency, -1).error, Refused);
    AddCurrency(Gold, INT_MAX - 1);
    // The balance is INT_MAX - 1, so adding 5 stops at INT_MAX instead of wrapping round to a
    // negative number.
    EXPECT_EQ(ChangeGold(AddCurrency, 5).result, INT_MAX);
    EXPECT_EQ(ChangeGold(SubtractCurrency, INT_MAX - 7).result, 7);
}

TEST_P(Client, ARepeatedRequestIdActsOnce) {
    BackendPlayer ann(NewLine(), "ann"), bob(NewLine(), "bob");
    const Json five = {{"currency", Gold}, {"amount", 5}};
    // The failure is remembered under its id as well: the same request fails again below, although
    // by then the balance of 5 would cover it.
    EXPECT_THAT(ann.Ask("SubtractCurrency", five, "early"), FailsWith(InsufficientFunds));
    // Ann's second request gets the first answer again and adds nothing. Bob's counts although it
    // bears the same id, so ids are kept apart by player.
    for (BackendPlayer* player : {&ann, &ann, &bob}) EXPECT_EQ(player->Ask("AddCurrency", five, "same").result, 5);
    EXPECT_THAT(ann.Ask("SubtractCurrency", five, "early"), FailsWith(InsufficientFunds));
    EXPECT_EQ(ann.Money().gold, 5);
    EXPECT_EQ(bob.Money().gold, 5);
}

TEST_P(Client, AHundredConcurrentSpendsNeverOverdraw) {
    BackendPlayer ann(NewLine(), "ann");
    ann.Do("AddCurrency", {{"currency", Cash}, {"amount", 375}});
    std::atomic<int> paid = 0;
    std::vector<std::jthread> spenders;
    // Each thread gets its own line, opened here in the loop before the thread starts.
    for (int i = 0; i < 100; ++i)
        spenders.emplace_back([&, line = NewLine()] {
            paid += !line->Exchange({"SubtractCurrency", R"({"currency":"CA","amount":10})", ann.ticket}).error;
        });
    // Destroying the threads joins them, so this has to come before the results are read.
    spenders.clear();
    // 375 pays for 37 spends of 10 and leaves 5; the other 63 must fail.
    EXPECT_EQ(paid, 37);
    EXPECT_EQ(ann.Money().cash, 5);
}

TEST_P(Client, OfTwentyWritesOnOneVersionOneWins) {
    BackendPlayer host(NewLine(), "host");
    host.SignUp();
    const Json created =
        host.Run("createCustomTournament",
                 {{"id", "d"}, {"W", 0}, {"isGoldWager", false}, {"lob", 1}, {"R", 2}, {"name", "Cup"}});
    // Read once and shared, so that all twenty writers start from the same version.
    const GroupObjects read = host.ReadGroup(created.at("id"));

    std::atomic<int> winner = 0, conflicts = 0;
    std::vector<std::jthread> writers;
    for (int i = 1; i <= 20; ++i)
        writers.emplace_back([&, i, client = std::make_shared<BackendPlayer>(NewLine(), "host")] {
            Json status = read.objects.at("status");
            status["rt"] = i;
            const Answer answer = client->WriteGroup(read, "status", status);
            // The winner's number is added to a sum, which equals the stored value only if one
            // write went through. An error other than a moved version adds nothing, so the count
            // of 19 checks the kind of refusal too.
            answer.error ? conflicts += answer.error->code == VersionMoved : winner += i;
        });
    writers.clear();
    EXPECT_EQ(conflicts, 19);
    const GroupObjects after = host.ReadGroup(created.at("id"));
    EXPECT_EQ(after.version, read.version + 1);
    EXPECT_EQ(after.objects["status"]["rt"], winner.load());
}

TEST_P(Client, BadRequestsAreRefusedAndChangeNothing) {
    BackendPlayer ann(NewLine(), "ann"), bob(NewLine(), "bob");
    Json crowd;
    for (int key = 0; key < 5000; ++key) crowd.push_back(key);
    // The number 4294967301 is 2^32 + 5 and would pass as 5 if it were cut to 32 bits. The first
    // row lacks its closing brace, and the row of brackets nests 50,000 deep. The update that
    // mixes Garage3 with a forbidden key must fail as a whole, which the empty user data below
    // confirms.
    const std::tuple<std::string, std::string, ErrorCode> requests[] = {
        {"AddCurrency", R"({"currency":"GO","amount":5)", Malformed},
        {"AddCurrency", R"({"currency":"GO","amount":"5"})", Malformed},
        {"AddCurrency", R"({"currency":"GO","amount":4294967301})", Malformed},
        {"AddCurrency", R"({"currency":"gold'; --","amount":5})", NotFound},
        {"GetInventory", "[]", Malformed},
        {"WriteEvent", R"({"name":"x","body":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}", Malformed},
        {"WriteEvent", ToText({{"name", "x"}, {"body", crowd}}), TooLarge},
        {"UpdateUserData", ToText({{"data", {{"Garage3", std::string(MaxBodyBytes, 'x')}}}}), TooLarge},
        {"UpdateUserData", R"({"data":{"Garage3":7}})", Malformed},
        {"UpdateUserData", R"({"data":{"Garage3":"undone","verifiedPlayer":"1"}})", Forbidden},
        {"UpdateReadOnlyData", R"({"data":{"GodTier":"2"}})", UnknownCall},
        {"CallFunction", R"({"name":"payMe"})", UnknownCall},
        {"ListMemberships", ToText({{"entity", EntityKey{bob.id, "player"}}}), Forbidden},
        {"SandboxPurchase", R"({"productId":"500gold"})", Forbidden},
        {"LinkProvider", R"({"provider":"social","token":"trust me"})", Refused},
    };
    for (const auto& [call, body, code] : requests)
        EXPECT_THAT(ann.AskRaw(call, body), FailsWith(code)) << body.substr(0, 60);
    EXPECT_THAT(ann.Do("GetInventory").get<Inventory>(), FieldsAre(FieldsAre(0, 0, 0), IsEmpty()));
    EXPECT_EQ(ann.Do("GetUserData"), Json::object());

    // A ticket begins with its player's id. The second forgery puts Bob's id in front of the rest
    // of Ann's ticket.
    for (const std::string& forged : {std::string(), bob.id + ann.ticket.substr(ann.id.size())})
        EXPECT_THAT(NewLine()->Exchange({"GetUserData", "{}", forged}), FailsWith(TicketExpired));
}

TEST_P(Client, AnUnreachableServerIsUnavailable) {
    DeviceLogin("phone");
    // The local server is only marked as unreachable, while the real one is stopped and has to end
    // with exit code 0.
    if (local) local->reachable = false;
    if (real) {
        EXPECT_EQ(real->Stop(), 0);
    }
    EXPECT_EQ(ChangeGold(AddCurrency, 1).error, ServiceUnavailable);

    local ? void(local->reachable = true) : real->Start();
    // The balance is 1 and not 2, so the call that failed was not carried out later. No new login
    // is needed after the restart either.
    EXPECT_EQ(ChangeGold(AddCurrency, 1).result, 1);
}

TEST_P(Client, DisconnectingStillSendsTheLastSave) {
    DeviceLogin("phone");
    // None of these saves is waited for, so some may still be queued when the client changes its
    // line.
    for (int save = 1; save <= 5; ++save) UpdateUserData({{"Garage3", std::to_string(save)}});
    // Connecting anew gives up the old line, and the saves still waiting there have to go out
    // first. The login on the new line must then read the fifth value.
    Connect(NewLine(), Pacing::NextFrame);
    EXPECT_THAT(DeviceLogin("phone", false, {.userDataKeys = {"Garage3"}}).result.info.userData,
                ElementsAre(Pair("Garage3", "5")));
}

}  // namespace
}  // namespace kestrune::Server
