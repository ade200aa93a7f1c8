#pragma once

#include <functional>
#include <string>

namespace kestrune::AssetBundles {

/// Every asset ships with the game, so there is never a bundle to fetch.
inline void Download(const std::string& url, const std::function<void(const std::string&)>& onError) {
    onError("There is no asset bundle at " + url);
}

}  // namespace kestrune::AssetBundles
