#include "platform/device/ProfileFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstring>

#include <fmt/format.h>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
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

std::string ReadOrCreateDeviceId(const fs::path& folder) {
    std::string id = Trim(ReadFile(folder / "device-id").value_or(""));
    if (!id.empty()) return id;
    id = ToHex(SecureRandomBytes(16));
    if (!ReplaceFile(folder / "device-id", id)) Refuse(folder, "cannot be written");
    return id;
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
    Device::SetId(ReadOrCreateDeviceId(path));
    Preferences::Open(path / "preferences.json");
    Credentials().Open(path / "credentials", path / "secret.key");
    Keychain().Open(path / "keychain", path / "secret.key");
}

ProfileFolder::~ProfileFolder() {
    Preferences::Close();
    close(lock_);
}

}  // namespace kestrune
