#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestrune {

/// An opponent's last three runs, oldest first, in seconds.
using RecentTimes = std::array<std::optional<float>, 3>;

/// The mean of the times that are there.
float GetAverageOf(const RecentTimes& times);
/// To hundredths, halves to the even neighbour.
float RoundToTwoDecimalPlaces(float seconds);

/// How an opponent has raced under one kind of conditions.
struct RunHistory {
    RecentTimes elapsed;
    RecentTimes reaction{0.f};
    float lightAdjust = 0;

    /// The oldest run drops out.
    void Append(float elapsedTime, float reactionTime);
};

/// One list of records in the preferences.
struct RecordFamily {
    std::string_view key;
    std::vector<std::string_view> conditions;  ///< the suffix of each history's JSON members
    std::vector<float> defaultTimes;           ///< one for each opponent
    bool named = false;                        ///< a record carries its opponent's number
    bool timed = true;                         ///< elapsed times are kept
};

/// The records of one family, as loaded from the preferences. Whatever is missing or unreadable gets its default.
class OpponentRecords {
public:
    explicit OpponentRecords(RecordFamily family);

    int Count() const { return static_cast<int>(records_.size()); }
    RunHistory& Of(int opponent, size_t condition = 0) { return records_.at(opponent).at(condition); }
    void SaveAIDataToDisk() const;

private:
    RecordFamily family_;
    std::vector<std::vector<RunHistory>> records_;
};

}  // namespace kestrune
