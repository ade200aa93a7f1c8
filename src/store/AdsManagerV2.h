#pragma once

#include "platform/base/Json.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// One attempt to watch a rewarded ad: it is switched on to begin, and switches itself off however it ends.
/// The backend credits the reward.
class AdsManagerV2 : public Component {
private:
    void OnSwitchOn() override;
    void OnAdRequested(const Json& answer);
    void ServeAd();
    void RequestAndLoadRewardedAd();

    bool childDirectedTreatment = true;
};

}  // namespace kestrune
