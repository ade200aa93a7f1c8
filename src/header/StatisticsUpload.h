#pragma once

#include <functional>

#include "platform/backend/wire/Records.h"

/// The one writer of the player's statistics. An upload that fails waits in a backlog, which lasts for the process and
/// is retried as a whole with growing waits. None of it needs a live header.
namespace kestrune::StatisticsUpload {

/// Does nothing unless a registered player is logged in. `onFailed` runs before the entry joins the backlog.
void Send(const Backend::Statistic& statistic, std::function<void()> onSent = {},
          std::function<void(const Backend::Error&)> onFailed = {});

/// Uploads the list score, qualifying score and class points that a race has left in `Memory`, each once.
void SendChanges();

/// Once a frame.
void StepRetries(float seconds);

/// Empties the backlog; for the logout.
void ResetStatisticsUploadRetries();

}  // namespace kestrune::StatisticsUpload
