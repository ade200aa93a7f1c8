#pragma once

#include <string>

/// What a publisher configures. Each setting has a default, which its environment variable replaces.
namespace kestrune::Settings {

struct Setting {
    const char* variable;
    const char* fallback;

    std::string operator()() const;
};

inline constexpr Setting SupportAddress{"VIVUDEVO_SUPPORT_ADDRESS", "support@vivudevo.example"};
inline constexpr Setting ApplicationId{"VIVUDEVO_APPLICATION_ID", "com.kestrune.vivudevo"};
inline constexpr Setting TitleId{"VIVUDEVO_TITLE_ID", "VIVU"};

// The application id is appended to these.
inline constexpr Setting AndroidStorePage{"VIVUDEVO_ANDROID_STORE_PAGE", "market://details?id="};
inline constexpr Setting IosStorePage{"VIVUDEVO_IOS_STORE_PAGE", "itms-apps://apps.vivudevo.example/app/"};

inline constexpr Setting AndroidAdUnitId{"VIVUDEVO_ANDROID_AD_UNIT_ID", "vivudevo-android/rewarded"};
inline constexpr Setting IosAdUnitId{"VIVUDEVO_IOS_AD_UNIT_ID", "vivudevo-ios/rewarded"};
/// The developer's own phone, which is shown test ads.
inline constexpr Setting AdTestDeviceId{"VIVUDEVO_AD_TEST_DEVICE_ID", "vivudevo-test-device"};

/// The game sends it with a grant of bought gold and the server checks it, so both need the same value.
inline constexpr Setting PurchasePassword{"VIVUDEVO_PURCHASE_PASSWORD", "#VD!Q4%"};

}  // namespace kestrune::Settings
