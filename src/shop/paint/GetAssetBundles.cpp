/*
 * Finds the scene's component or creates it on demand; its download call does no more than write a
 * log line with the platform and the bundle version.
 */
#include "shop/paint/GetAssetBundles.h"

#include "core/Memory.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace kestrune {

GetAssetBundles& GetAssetBundles::Instance() {
    const auto instance = World::FindComponent<GetAssetBundles>();
    return instance ? *instance : Object::Create("GetAssetBundles").Add<GetAssetBundles>();
}

void GetAssetBundles::DownloadAssetBundles() {
    // Every kind but `Ios` is logged as Android.
    Log::Info("Builder Asset Bundle downloading: AssetBundles/{}/builder.v{}",
              Device::Kind() == DeviceKind::Ios ? "iOS" : "Android", Memory::BuilderAssetsBundleVersion);
}

}  // namespace kestrune
