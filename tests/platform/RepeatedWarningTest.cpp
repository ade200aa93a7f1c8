/*
 * Checks that repeated warnings are thinned out in the log. A sink collects the lines, and a clock
 * moved by hand decides when a summary is due. Both tests put the default sink back at the end,
 * since theirs writes to a local list.
 */
#include "platform/base/RepeatedWarning.h"

#include <gmock/gmock.h>

#include "platform/base/Log.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(RepeatedWarning, LogsTheFirstAtOnceAndTheRestAsOneLineAMinute) {
    std::vector<std::string> lines;
    Log::SetSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    RepeatedWarning::Clock::time_point now;
    RepeatedWarning warning("Closed one", [&now] { return now; });

    warning.Raise();
    for (int i = 0; i < 500; ++i) warning.Raise();
    // One second short of a minute, so the 500 held back must not show yet.
    now += 59s;
    warning.Summarise();
    EXPECT_THAT(lines, ElementsAre("Closed one"));

    // The summary counts 500, not 501, as the first was logged by itself. The second call finds
    // nothing left.
    now += 1s;
    warning.Summarise();
    warning.Summarise();
    now += 5min;
    warning.Summarise();  // nothing was held back
    warning.Raise();      // after a quiet minute, at once again
    EXPECT_THAT(lines, ElementsAre("Closed one", "Closed one (500 times in the last 60 s)", "Closed one"));
    Log::SetSink({});
}

TEST(RepeatedWarnings, HoldEachReasonBackAndShareALinePastTheirNumber) {
    std::vector<std::string> lines;
    Log::SetSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // The limit of 3 includes the shared line: two reasons get their own, and the third and fourth
    // fall together under "other reasons".
    RepeatedWarnings warnings("Not served", Log::Level::Error, 3);
    for (int i = 0; i < 100; ++i)
        for (const char* reason : {"disk full", "disk I/O error", "locked", "out of memory"}) warnings.Raise(reason);
    EXPECT_THAT(lines, ElementsAre("Not served: disk full", "Not served: disk I/O error", "Not served: other reasons"));
    Log::SetSink({});
}

}  // namespace
}  // namespace kestrune
