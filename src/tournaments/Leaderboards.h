#pragma once

#include "platform/backend/wire/Records.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// A diagnostic: logs the list-racing players whose scores lie in three narrow bands. No scene ships with it.
class Leaderboards : public Component {
public:
    /// Names and scores, best first.
    using Band = std::vector<std::pair<std::string, int>>;

    static inline Band LowBandLeaders, MidBandLeaders, HighBandLeaders;

    static void ParseLeaders(Backend::Leaderboard rows);

private:
    void OnStart() override;
};

}  // namespace kestrune
