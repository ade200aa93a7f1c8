#pragma once

#include <string_view>

#include "platform/backend/wire/Error.h"

/// Player events that record a run on the backend. Each takes the figures as they stand, so write it before the run
/// is reset. Nothing waits for the answer.
namespace kestrune::TimeLogging {

void WriteQualifyingEvent(std::string_view eventName);
void WriteWinEvent(std::string_view eventName, int pointsEarned, int goldEarned);
void WriteRunnerUpEvent(std::string_view eventName, int pointsEarned, int cashEarned, int goldEarned,
                        bool roundCompletedInTime);
void WriteRoundEvent(std::string_view eventName, int round, int pointsEarned, int cashEarned,
                     bool roundCompletedInTime);
void WriteCustomRoundEvent(std::string_view eventName, int round, int cashEarned, int goldEarned,
                           bool roundCompletedInTime);
void WriteListEvent();
/// For a failed upload of statistics.
void WriteErrorEvent(std::string_view eventName, const Backend::Error& error);
/// Only for a race against another player whose tree this device started.
void WriteMultiplayerRaceEvent(std::string_view eventName);

}  // namespace kestrune::TimeLogging
