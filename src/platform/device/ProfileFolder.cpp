#include "platform/device/ProfileFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstring>

#include <fmt/format.h>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/SecretStore.h"

namespace kestrune {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Refuse(const fs::path& folder, std::string_view problem) {
    throw std::runtime_error(
        fmt::format("The profile {} {}; choose another with --profile.", folder.string(), problem));
}

constexpr char DeviceIdFile[] = "device-id";
/// Where the id's copy is kept: among the secrets, as it logs the device in.
constexpr char DeviceIdCopy[] = "DeviceId";

/// The game makes ids of 32 hexadecimal digits. Random bytes, an empty file and one of a megabyte are damage; an id of
/// letters and digits that differs from ours may have been moved here by hand.
bool IsReadableId(std::string_view id) {
    constexpr size_t Longest = 64;
    const auto allowed = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
    return !id.empty() && id.size() <= Longest && std::ranges::all_of(id, allowed);
}

/// The system drops the lock when the process ends, however that happens.
int Lock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // A lock file left from an earlier run can be opened in a folder that no longer lets us save anything else.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        Refuse(folder, fmt::format("cannot be written ({})", std::strerror(errno)));
    const int lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) Refuse(folder, fmt::format("cannot be written ({})", std::strerror(errno)));
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    close(lock);
    Refuse(folder, "is in use by another running game");
}

}  // namespace

fs::path ProfileFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vivudevo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vivudevo";
}

ProfileFolder::ProfileFolder(const fs::path& path) : lock_(Lock(path)) {
    Credentials().Open(path / "credentials", path / "secret.key");
    Keychain().Open(path / "keychain", path / "secret.key");
    Device::SetId(ReadDeviceId(path));
    Preferences::Open(path / "preferences.json");
}

/// The id is the key to the device's account, so a damaged one is kept aside and its copy takes its place.
std::string ProfileFolder::ReadDeviceId(const fs::path& folder) {
    const fs::path file = folder / DeviceIdFile;
    const std::optional<std::string> stored = ReadFile(file);
    std::string id = Trim(stored.value_or(""));
    if (!IsReadableId(id)) {
        if (stored && !stored->empty()) {
            damagedDeviceId_ = FirstFreePath(file.string() + Preferences::DamagedSuffix);
            std::error_code ignored;
            fs::rename(file, damagedDeviceId_, ignored);
            Log::Error("The device's id cannot be read and is kept as {}", damagedDeviceId_.string());
        }
        const std::optional<std::string> copy = Credentials().Get(DeviceIdCopy);
        if (copy && IsReadableId(*copy)) {
            id = *copy;
            Log::Warning("The device's id is restored from its copy");
        } else {
            // A new profile has neither.
            deviceIdLost_ = stored || copy;
            id = ToHex(SecureRandomBytes(16));
        }
        if (!ReplaceFile(file, id)) Refuse(folder, "cannot be written");
    }
    Credentials().Set(DeviceIdCopy, id);
    return id;
}

ProfileFolder::~ProfileFolder() {
    Preferences::Close();
    close(lock_);
}

}  // namespace kestrune
