#pragma once

#include <mutex>

#include "platform/backend/wire/Message.h"
#include "server/Call.h"

namespace kestrune::Server {

/// The backend, whatever carries its requests. Any thread may call it; an answer is on disk before it is given.
class Service {
public:
    /// What of a slow request's work is done: its check, the rest, or both in turn.
    enum class Stage { Whole, Check, Rest };

    /// A request whose call has been looked up and whose arguments have been read.
    struct Prepared {
        Request request;
        const Route* route = nullptr;
        Json arguments;
        std::optional<Answer> refusal;  ///< for a request of the wrong form, which is answered without the database
        std::string address;            ///< of the client, as the transport sees it; empty inside the game's process
        Stage stage = Stage::Whole;
    };

    /// Opens or creates the database and seeds the title data. Throws if that fails.
    explicit Service(Config config);

    Answer Handle(const Request& request);

    /// Checks a request's form and reads it. It touches nothing shared, so that the network's thread can do it while
    /// the database is busy.
    static Prepared Prepare(Request request);

    /// Whether a request has work that takes long, and so should not be handled together with others.
    static bool IsSlow(const Prepared& prepared);
    /// Whether a slow request has a check, which may be served with the quick requests as the stage `Check`, and the
    /// rest, if it passes, as `Rest`.
    static bool HasCheck(const Prepared& prepared);

    Answer Serve(const Prepared& prepared);
    /// Answers in order, with one commit for all: the disk is the slowest part of a write. It stops early, with the
    /// answers so far, once `enough` says so of the last.
    std::vector<Answer> HandleTogether(std::span<const Prepared> requests,
                                       const std::function<bool(const Answer&)>& enough = {});

    /// Runs `work` in a transaction, after whatever the clock has made due.
    void Transact(const std::function<void(Call&)>& work);

private:
    Answer Dispatch(const Prepared& prepared);
    /// Checks the ticket and the request id around one step of a request.
    Answer RunStep(const Prepared& prepared, const std::function<Json(Call&)>& step);

    const Config config_;
    std::recursive_mutex mutex_;
    Storage storage_;
    std::mt19937_64 random_;
    Seconds caughtUpTo_ = 0;
};

}  // namespace kestrune::Server
