/*
 * Keeps the opponents' recent runs as JSON text in the preferences. The constructor reads a
 * family's list, fills the gaps with defaults and writes the result back at once. Append changes a
 * history in memory only, so SaveAIDataToDisk must follow for a run to be kept.
 */
#include "race/scene/OpponentRecords.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"

namespace kestrune {
namespace {

struct MemberNames {
    explicit MemberNames(std::string_view condition)
        : elapsed(fmt::format("ElapsedTimes{}", condition)),
          reaction(fmt::format("ReactionTime{}", condition)),
          lightAdjust(fmt::format("LightAdjust{}", condition)) {}

    std::string elapsed, reaction, lightAdjust;
};

Json GetInformationForAI(std::string_view key) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) {
        Log::Warning("Empty JSON passed in for AI");
        return Json::array();
    }
    std::optional<Json> list = ParseJson(text);
    if (list && list->is_array()) return std::move(*list);
    Log::Error("Could not deserialize AI");
    return Json::array();
}

/// Nothing unless there is at least one time.
std::optional<RecentTimes> ReadTimes(const Json& array) {
    RecentTimes times;
    // A shorter array leaves the later places empty, and anything but an array leaves them all
    // empty.
    for (size_t i = 0; array.is_array() && i < std::min(array.size(), times.size()); ++i)
        times[i] = As<float>(array[i]);
    return times == RecentTimes{} ? std::nullopt : std::optional(times);
}

// `history` comes in with the defaults. Elapsed and reaction times fall back separately, but a
// stored array with even one time replaces its default whole, gaps included.
RunHistory ReadHistory(const Json& record, const MemberNames& names, RunHistory history) {
    history.elapsed = ReadTimes(Member(record, names.elapsed)).value_or(history.elapsed);
    history.reaction = ReadTimes(Member(record, names.reaction)).value_or(history.reaction);
    history.lightAdjust = Read<float>(record, names.lightAdjust).value_or(0);
    return history;
}

Json ToJson(const RecentTimes& times) {
    Json array = Json::array();
    // A missing run is written as null, so that the others keep their places in the order of age.
    for (const std::optional<float>& time : times) array.push_back(time ? NumberAsShown(*time) : Json());
    return array;
}

}  // namespace

float GetAverageOf(const RecentTimes& times) {
    float sum = 0;
    int count = 0;
    for (const std::optional<float>& time : times) {
        sum += time.value_or(0);
        count += time.has_value();
    }
    // At least one time must be there, or this is 0 / 0 and not a number. Times of 9 and 10 with
    // one gap give 19 / 2 = 9.5.
    return sum / count;
}

float RoundToTwoDecimalPlaces(float seconds) { return static_cast<float>(RoundToInt(seconds * 100.f)) / 100.f; }

void RunHistory::Append(float elapsedTime, float reactionTime) {
    // Places shift whether filled or not: a fresh {9.5, none, none} becomes {none, none, 9.4}
    // after a run of 9.4, so the default is gone after one run.
    elapsed = {elapsed[1], elapsed[2], elapsedTime};
    reaction = {reaction[1], reaction[2], reactionTime};
}

OpponentRecords::OpponentRecords(RecordFamily family) : family_(std::move(family)) {
    const Json stored = GetInformationForAI(family_.key);
    const std::vector<float>& defaults = family_.defaultTimes;
    // Opponents without a stored record are added, and stored records beyond the defaults are
    // kept.
    records_.resize(std::max(stored.size(), defaults.size()));
    for (size_t i = 0; i < records_.size(); ++i) {
        const Json record = i < stored.size() ? stored[i] : Json();
        // Opponents past the end of the defaults share the last one, so the list of defaults must
        // not be empty.
        const RunHistory fresh{.elapsed = {defaults[std::min(i, defaults.size() - 1)]}};
        for (std::string_view condition : family_.conditions) {
            records_[i].push_back(ReadHistory(record, MemberNames(condition), fresh));
        }
    }
    SaveAIDataToDisk();
}

void OpponentRecords::SaveAIDataToDisk() const {
    Json list = Json::array();
    for (const std::vector<RunHistory>& histories : records_) {
        Json record = Json::object();
        // The size is taken before the record is added, so numbers start at 0.
        if (family_.named) record["Name"] = list.size();
        for (size_t i = 0; i < histories.size(); ++i) {
            const MemberNames names(family_.conditions[i]);
            if (family_.timed) record[names.elapsed] = ToJson(histories[i].elapsed);
            record[names.reaction] = ToJson(histories[i].reaction);
            record[names.lightAdjust] = NumberAsShown(histories[i].lightAdjust);
        }
        list.push_back(std::move(record));
    }
    Preferences::SetString(family_.key, ToText(list));
    Preferences::Flush();
}

}  // namespace kestrune
