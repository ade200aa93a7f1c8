#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace kestrune {

/// Looks for newer textures after a login. Every texture ships with the game, so there is never anything to fetch.
class GetAssetBundles : public Component {
public:
    /// While it is not empty, the home screen shows it in place of the news.
    static inline std::string DownloadAssetBundleMessage;
    static inline std::string DownloadAssetBundleVersions = "0101000000";

    /// Made on first use in each scene.
    static GetAssetBundles& Instance();

    void DownloadAssetBundles();
};

}  // namespace kestrune
