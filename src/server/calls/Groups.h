#pragma once

#include "server/Call.h"

namespace kestrune::Server {

EntityKey GroupKey(GroupId group);

/// The group that a client's entity key names, if it exists and the caller is a member.
std::optional<Group> FindOwnGroup(Call& call, const Json& key);
/// Refuses instead of finding nothing.
Group OwnGroup(Call& call, const Json& key);

/// 0 before the start, 1-4 on the ladder, 5 when it is decided.
int RoundOf(const Group& group);

}  // namespace kestrune::Server
