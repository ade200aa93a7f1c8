#include "platform/backend/HttpTransport.h"

#include <chrono>

#include <curl/curl.h>

#include "platform/base/Log.h"

namespace kestrune::Backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long ConnectSeconds = 5;
constexpr long StalledSeconds = 10;
/// After a time-out, requests fail at once for this long, so that a queue of them does not wait it out one by one.
constexpr auto Rest = std::chrono::seconds(3);
constexpr std::size_t MaxAnswerBytes = 4 * MaxBodyBytes;

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& text = *static_cast<std::string*>(target);
    if (text.size() + count > MaxAnswerBytes) return 0;
    text.append(bytes, count);
    return count;
}

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Headers HeadersOf(const Request& request) {
    curl_slist* list = nullptr;
    // curl leaves out a header that has no value.
    for (const std::string& line : {std::string("Content-Type: application/json"), std::string("Expect:"),
                                    fmt::format("{}: {}", TicketHeader, request.ticket),
                                    fmt::format("{}: {}", RequestIdHeader, request.requestId)})
        list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

class HttpTransport final : public Transport {
public:
    HttpTransport(std::string url, const std::filesystem::path& authorityFile) : url_(std::move(url)) {
        if (url_.ends_with('/')) url_.pop_back();
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, StalledSeconds);
        Set(CURLOPT_WRITEFUNCTION, Append);
        if (!authorityFile.empty()) Set(CURLOPT_CAINFO, authorityFile.c_str());
    }

    Answer Exchange(const Request& request) override {
        if (request.body.size() > MaxBodyBytes) return Answer::Failure(ErrorCode::TooLarge, TooLargeMessage);
        if (Clock::now() < restUntil_) return Answer::Unavailable();

        std::string text;
        CURLcode outcome = Post(request, text);
        // The request may have acted before the line broke. Its id makes it safe to ask again.
        if (outcome != CURLE_OK && outcome != CURLE_OPERATION_TIMEDOUT && !request.requestId.empty())
            outcome = Post(request, text);

        if (outcome == CURLE_OPERATION_TIMEDOUT) restUntil_ = Clock::now() + Rest;
        if (outcome != CURLE_OK && outcome != lastOutcome_)
            Log::Warning("The server cannot be reached: {}", curl_easy_strerror(outcome));
        lastOutcome_ = outcome;
        return outcome == CURLE_OK ? Answer::Decode(text) : Answer::Unavailable();
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(curl_.get(), option, value);
    }

    CURLcode Post(const Request& request, std::string& answer) {
        const Headers headers = HeadersOf(request);
        answer.clear();
        Set(CURLOPT_URL, fmt::format("{}{}{}", url_, ApiPath, request.call).c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_POSTFIELDS, request.body.data());
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        Set(CURLOPT_WRITEDATA, &answer);
        return curl_easy_perform(curl_.get());
    }

    std::string url_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
    CURLcode lastOutcome_ = CURLE_OK;
    Clock::time_point restUntil_;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(std::string url, const std::filesystem::path& authorityFile) {
    return std::make_unique<HttpTransport>(std::move(url), authorityFile);
}

}  // namespace kestrune::Backend
