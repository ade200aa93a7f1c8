#pragma once

#include <filesystem>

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

private:
    int lock_ = -1;
};

}  // namespace kestrune
