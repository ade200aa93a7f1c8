#pragma once

#include <filesystem>
#include <string>

namespace kestrune {

/// The folder in which one installation keeps its preferences, device id and secrets. While this exists the folder is
/// locked against a second game, and `Preferences`, `Device::Id`, `Credentials` and `Keychain` use it.
class ProfileFolder {
public:
    /// In the XDG data folder.
    static std::filesystem::path DefaultPath();

    /// Throws, saying what to do, when the folder cannot be written or is in use.
    explicit ProfileFolder(const std::filesystem::path& path);
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;
    ~ProfileFolder();

    /// Whether the device's id could not be read, nor its copy among the secrets, so that a new one took its place: the
    /// account that the old one logged in can no longer be found by the device.
    bool DeviceIdLost() const { return deviceIdLost_; }
    /// Where a damaged id is kept, if there was anything of it.
    const std::filesystem::path& DamagedDeviceId() const { return damagedDeviceId_; }

private:
    std::string ReadDeviceId(const std::filesystem::path& folder);

    int lock_ = -1;
    bool deviceIdLost_ = false;
    std::filesystem::path damagedDeviceId_;
};

}  // namespace kestrune
