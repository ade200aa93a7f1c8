#pragma once

#include <memory>

#include "platform/backend/Backend.h"
#include "platform/backend/wire/Message.h"

/// The client's link to a server. The application sets it up; the game only needs Backend.h.
namespace kestrune::Backend {

enum class Pacing {
    Background,  ///< a thread talks to the server, so no frame waits
    NextFrame,   ///< DeliverAnswers talks to the server, so that runs repeat exactly
};

/// Until this is called, every request ends in ServiceUnavailable.
void Connect(std::unique_ptr<Transport> transport, Pacing pacing);

/// Sends what is still queued, such as the last save, and forgets the server and the login. No callback runs.
void Disconnect();

/// Runs the callbacks of the answered requests. The frame loop calls it first.
void DeliverAnswers();

/// Whether some callback has yet to run.
bool IsBusy();

enum class Repeat { Harmless, ActsAgain };

/// Sends a call that needs the login ticket; false if there is none. One that would act again gets a request id.
bool Send(std::string call, const Json& arguments, OnResult<Json> onResult, OnError onError,
          Repeat repeat = Repeat::Harmless);
/// The same, under a request id that the caller keeps for a later try.
bool Send(std::string call, const Json& arguments, OnResult<Json> onResult, OnError onError,
          const std::string& requestId);

/// Sends a call that needs no ticket. If its result holds one, that becomes the client's.
void SendAnonymously(std::string call, const Json& arguments, OnResult<Json> onResult, OnError onError);

/// Runs `action` like a callback, after those of all earlier requests.
void Defer(OnDone action);

/// Whether the server of the current login accepts the stand-ins for the store and the ads.
bool HasSandboxStore();

}  // namespace kestrune::Backend
