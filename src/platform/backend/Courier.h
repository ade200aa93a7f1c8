#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/backend/Connection.h"

namespace kestrune::Backend {

/// Takes requests to the server one at a time, so that they act and are answered in the order of posting.
class Courier {
public:
    Courier(std::unique_ptr<Transport> transport, Pacing pacing);
    /// Sends what is still queued.
    ~Courier();

    void Post(Request request);
    /// The answer to the oldest request, if it has come.
    std::optional<Answer> Take();

private:
    /// False if nothing was queued.
    bool CarryOne();

    std::unique_ptr<Transport> transport_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Request> requests_;
    std::deque<Answer> answers_;
    std::jthread thread_;
};

}  // namespace kestrune::Backend
