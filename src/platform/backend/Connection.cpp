#include "platform/backend/Connection.h"

#include <deque>

#include "platform/backend/Courier.h"
#include "platform/base/Log.h"

namespace kestrune::Backend {
namespace {

class NoServer final : public Transport {
    Answer Exchange(const Request&) override { return Answer::Unavailable(); }
};

/// A callback that has yet to run.
struct Awaited {
    bool needsAnswer = true;
    std::string ticket;  ///< that the request carried
    OnResult<Json> onResult;
    OnError onError;
};

struct Client {
    std::unique_ptr<Courier> courier = std::make_unique<Courier>(std::make_unique<NoServer>(), Pacing::NextFrame);
    std::deque<Awaited> awaited;
    std::string ticket;
    bool sandboxStore = false;
};

Client client;

void Enqueue(Request request, OnResult<Json> onResult, OnError onError) {
    client.awaited.push_back({true, request.ticket, std::move(onResult), std::move(onError)});
    client.courier->Post(std::move(request));
}

void Deliver(const Awaited& awaited, const Answer& answer) {
    // The refusal of an old ticket must not end a login that was made since.
    if (answer.error && answer.error->code == ErrorCode::TicketExpired && awaited.ticket == client.ticket) LogOut();
    Shielded("a backend callback", [&] {
        if (answer.error && awaited.onError) awaited.onError(*answer.error);
        if (!answer.error && awaited.onResult) awaited.onResult(answer.result);
    });
}

}  // namespace

void Connect(std::unique_ptr<Transport> transport, Pacing pacing) {
    Disconnect();
    client.courier = std::make_unique<Courier>(std::move(transport), pacing);
}

void Disconnect() { client = {}; }

void DeliverAnswers() {
    // What the callbacks ask for in their turn is left to the next frame.
    for (auto due = client.awaited.size(); due > 0 && !client.awaited.empty(); --due) {
        const std::optional<Answer> answer = client.awaited.front().needsAnswer ? client.courier->Take() : Answer{};
        if (!answer) return;
        const Awaited awaited = std::move(client.awaited.front());
        client.awaited.pop_front();
        Deliver(awaited, *answer);
    }
}

bool IsBusy() { return !client.awaited.empty(); }

bool Send(std::string call, const Json& arguments, OnResult<Json> onResult, OnError onError, Repeat repeat) {
    const std::string requestId = repeat == Repeat::ActsAgain ? NewRequestId() : "";
    return Send(std::move(call), arguments, std::move(onResult), std::move(onError), requestId);
}

bool Send(std::string call, const Json& arguments, OnResult<Json> onResult, OnError onError,
          const std::string& requestId) {
    if (!HasTicket()) return false;
    Enqueue({std::move(call), ToText(arguments), client.ticket, requestId}, std::move(onResult), std::move(onError));
    return true;
}

void SendAnonymously(std::string call, const Json& arguments, OnResult<Json> onResult, OnError onError) {
    const auto keepTicket = [onResult = std::move(onResult)](const Json& result) {
        if (result.contains("ticket")) {
            client.ticket = result.at("ticket");
            client.sandboxStore = result.value("sandboxStore", false);
        }
        if (onResult) onResult(result);
    };
    Enqueue({std::move(call), ToText(arguments)}, keepTicket, std::move(onError));
}

void Defer(OnDone action) {
    client.awaited.push_back({.needsAnswer = false, .onResult = [action = std::move(action)](const Json&) {
                                  if (action) action();
                              }});
}

bool HasTicket() { return !client.ticket.empty(); }

void LogOut() { client.ticket.clear(); }

bool HasSandboxStore() { return client.sandboxStore; }

}  // namespace kestrune::Backend
