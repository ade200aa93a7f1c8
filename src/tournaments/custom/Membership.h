#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/Backend.h"

// Finding and leaving the custom tournament that the player belongs to. Only the backend remembers which it is.
namespace kestrune {

/// A tournament's group and its waiting room are named by its four-digit code, "C" and its name.
std::string FullTournamentName(int code, std::string_view name);
/// The name in such a text; none for any other.
std::optional<std::string> TournamentNameIn(std::string_view fullName);

/// The group that a cloud function has answered with; none if the answer is no group's key.
std::optional<Backend::EntityKey> GroupKeyOf(const Json& answer);

/// Asks the backend, and opens the player's tournament or else the screen on which they are hosted and joined.
/// `beforeOpening` runs just before. A player who has gone elsewhere meanwhile is left there.
void OpenCustomTournaments(std::function<void()> beforeOpening = {});

/// Does nothing in any other room.
void LeaveWaitingRoom();
/// Once the backend agrees, the player is out of the waiting room and the tournament is forgotten.
void LeaveCustomTournament(const Backend::EntityKey& tournament, Backend::OnError failed = {});
/// If the tournament's page is shown, the screen on which they are hosted and joined takes its place.
void CloseCustomLobby();

}  // namespace kestrune
