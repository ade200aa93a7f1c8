#include "server/Service.h"

#include <algorithm>
#include <utility>

#include "platform/base/RepeatedWarning.h"
#include "server/TitleData.h"
#include "server/Upkeep.h"

namespace kestrune::Server {
namespace {

/// The game keeps the id of a payment that went unanswered, and tries again when it is next online.
constexpr Seconds AnswerLifetime = 7 * Day;
constexpr std::size_t MaxRequestIdBytes = 64;

/// The user data under which the game names, as a list of request ids, the charges whose goods its stored garage holds
/// and whose outcome it may not have heard. A device killed before it heard one sends it again under its id, and the
/// answer must still be there however many requests the account's other devices make meanwhile. The game names a few
/// of each; only so many are spared, so that a list that names more cannot lift the bound of what an account keeps.
constexpr const char* OpenChargeLists[] = {Backend::CashChargesInGarage, Backend::GoldSpendsInGarage};
constexpr std::size_t MostSparedOfAList = 32;

std::vector<std::string> NamedOpenCharges(Storage& storage, PlayerId player) {
    std::vector<std::string> named;
    for (const auto& [key, value] :
         storage.GetMany({Shelf::User, player}, Keys(std::begin(OpenChargeLists), std::end(OpenChargeLists)))) {
        const std::optional<Json> list = ParseJson(value);
        if (!list || !list->is_array()) continue;
        std::size_t taken = 0;
        for (const Json& id : *list)
            if (id.is_string() && taken++ < MostSparedOfAList) named.push_back(id.get<std::string>());
    }
    return named;
}

const Route* FindRoute(std::string_view name) {
    static const auto routes = [] {
        std::unordered_map<std::string_view, const Route*> byName;
        for (const auto table : {LoginRoutes(), AccountRoutes(), RecoveryRoutes(), DataRoutes(), EconomyRoutes(),
                                 StatisticsRoutes(), GroupRoutes(), FunctionRoutes()})
            for (const Route& route : table) byName[route.name] = &route;
        return byName;
    }();
    const auto found = routes.find(name);
    return found == routes.end() ? nullptr : found->second;
}

/// Reading an object takes time by the square of its members, so a request may have only so many values.
bool HasTooManyValues(std::string_view text) {
    constexpr int MaxValues = 4096;
    int values = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == ',' && !quoted) ++values;
        if (text[i] == '\\') ++i;
    }
    return values > MaxValues;
}

Json ArgumentsOf(const Request& request) {
    Require(request.body.size() <= MaxBodyBytes && request.requestId.size() <= MaxRequestIdBytes &&
                !HasTooManyValues(request.body),
            ErrorCode::TooLarge, TooLargeMessage);
    std::optional<Json> arguments = ParseJson(request.body);
    Require(arguments && arguments->is_object(), ErrorCode::Malformed, "The request is not a JSON object.");
    return std::move(*arguments);
}

/// Turns what a handler throws at a bad request into its answer.
Answer AnswerOf(const std::function<Answer()>& work) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        return {.error = refusal.error};
    } catch (const Json::exception&) {
        return Answer::Failure(ErrorCode::Malformed, "A field of the request is missing or has the wrong type.");
    }
}

/// A full disk fails every write, and would log a line for each.
RepeatedWarnings breakdowns("A request could not be served", Log::Level::Error);

Answer Breakdown(const std::exception& failure) {
    breakdowns.Raise(failure.what());
    return Answer::Failure(ErrorCode::ServiceUnavailable, "The server is having trouble. Please try again later.");
}

}  // namespace

Refusal BadField(std::string_view name) {
    Refusal refusal(ErrorCode::Malformed, "The request is malformed.");
    refusal.error.details.emplace(name, "missing or invalid");
    return refusal;
}

Service::Service(Config config)
    : config_(std::move(config)),
      storage_(config_.dataFolder / "backend.sqlite", !config_.throwaway),
      random_(config_.seed.value_or(std::random_device()())) {
    storage_.Transact([this] { SeedTitleData(storage_); });
}

void Service::Transact(const std::function<void(Call&)>& work) {
    const std::scoped_lock lock(mutex_);
    Call call{storage_, config_, random_, config_.clock()};
    const bool due = config_.keepsTime && std::exchange(caughtUpTo_, call.now) != call.now;
    if (due) breakdowns.Summarise();
    try {
        if (due) storage_.Transact([&] { CatchUp(call); });
        storage_.Transact([&] { work(call); });
    } catch (const StorageFailure&) {
        caughtUpTo_ = 0;
        throw;
    }
}

Service::Prepared Service::Prepare(Request request) {
    Prepared prepared{.request = std::move(request)};
    prepared.refusal = AnswerOf([&] {
        prepared.route = FindRoute(prepared.request.call);
        Require(prepared.route, ErrorCode::UnknownCall, "The server does not know this request.");
        prepared.arguments = ArgumentsOf(prepared.request);
        return Answer();
    });
    if (!prepared.refusal->error) prepared.refusal.reset();
    return prepared;
}

bool Service::IsSlow(const Prepared& prepared) { return !prepared.refusal && prepared.route->slowHandler; }

bool Service::HasCheck(const Prepared& prepared) { return IsSlow(prepared) && prepared.route->check; }

Answer Service::Handle(const Request& request) { return Serve(Prepare(request)); }

Answer Service::Serve(const Prepared& prepared) {
    try {
        return Dispatch(prepared);
    } catch (const std::exception& failure) {
        return Breakdown(failure);
    }
}

std::vector<Answer> Service::HandleTogether(std::span<const Prepared> requests,
                                            const std::function<bool(const Answer&)>& enough) {
    std::vector<Answer> answers;
    try {
        Transact([&](Call&) {
            for (const Prepared& prepared : requests) {
                answers.push_back(Dispatch(prepared));
                if (enough && enough(answers.back())) break;
            }
        });
    } catch (const std::exception& failure) {
        answers.assign(requests.size(), Breakdown(failure));
    }
    return answers;
}

Answer Service::Dispatch(const Prepared& prepared) {
    if (prepared.refusal) return *prepared.refusal;
    const Route* route = prepared.route;
    const Json& arguments = prepared.arguments;
    return AnswerOf([&]() -> Answer {
        if (route->handler) return RunStep(prepared, [&](Call& call) { return route->handler(call, arguments); });
        if (route->check && prepared.stage != Stage::Rest) {
            Answer checked = RunStep(prepared, [&](Call& call) { return route->check(call, arguments); });
            if (checked.error || prepared.stage == Stage::Check) return checked;
        }

        const auto transact = [&](const std::function<Json(Call&)>& step) {
            Answer answer = RunStep(prepared, step);
            if (answer.error) throw Refusal(answer.error->code, answer.error->message);
            return std::move(answer.result);
        };
        return {.result = route->slowHandler({config_, transact}, arguments)};
    });
}

Answer Service::RunStep(const Prepared& prepared, const std::function<Json(Call&)>& step) {
    const Request& request = prepared.request;
    Answer answer;
    Transact([&](Call& call) {
        call.address = prepared.address;
        if (prepared.route->access == Access::Player) {
            call.player = storage_.FindToken(TokenPurpose::Login, request.ticket, call.now).value_or(0);
            Require(call.player, ErrorCode::TicketExpired, "Your session has ended. Please log in again.");
        }
        const bool remembered = call.player && !request.requestId.empty();
        if (const auto first = remembered ? storage_.FindAnswer(call.player, request.requestId) : std::nullopt) {
            answer = Answer::Decode(*first);
            return;
        }

        const std::int64_t changesBefore = storage_.ChangeCount();
        answer = AnswerOf([&] {
            Answer success;
            storage_.Transact([&] { success.result = step(call); });
            return success;
        });
        // A mere read is not worth a write: the game polls the clock through a cloud function.
        if (remembered && (answer.error || storage_.ChangeCount() != changesBefore))
            storage_.AddAnswer(call.player, request.requestId, answer.Encode(), call.now + AnswerLifetime,
                               config_.answersPerPlayer, [&] { return NamedOpenCharges(storage_, call.player); });
    });
    return answer;
}

}  // namespace kestrune::Server
