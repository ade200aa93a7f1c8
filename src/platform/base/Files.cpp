#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/RepeatedWarning.h"
#include "platform/base/Strings.h"

namespace kestrune {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool WriteSynced(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // A draft left by a killed run keeps the mode it had; the new one must be private whatever that was.
    const bool written = fchmod(file, S_IRUSR | S_IWUSR) == 0 && WriteAll(file, bytes) && fsync(file) == 0;
    const int reason = errno;
    if (close(file) != 0) return false;
    errno = reason;
    return written;
}

/// A rename is only durable once its folder is synced.
void SyncFolderOf(const fs::path& path) {
    const int folder = open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

/// A full disk fails the preferences' save at every frame that changed them; each file's failure, for each reason, is
/// logged at once and then summarised. Files of made-up names, such as mails, would each add one, so the memory of
/// them is forgotten now and then.
void LogFailedWrite(const fs::path& path, int reason) {
    constexpr std::size_t Remembered = 256;
    static std::mutex mutex;
    static std::map<std::string, RepeatedWarning, std::less<>> failures;
    const std::string text = fmt::format("Cannot write {}: {}", path.string(), std::strerror(reason));
    const std::scoped_lock lock(mutex);
    if (failures.size() >= Remembered && !failures.contains(text)) failures.clear();
    failures.try_emplace(text, text, RepeatedWarning::Clock::now, Log::Level::Error).first->second.Raise();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    if (!WriteSynced(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        LogFailedWrite(path, reason);
        unlink(draft.c_str());
        errno = reason;
        return false;
    }
    SyncFolderOf(path);
    return true;
}

fs::path FirstFreePath(const fs::path& path) {
    return FirstFreeName(path.string(), [](const std::string& name) { return fs::exists(name); });
}

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path AssetPath(std::string_view relative) { return ProgramFolder().parent_path() / "assets" / relative; }

std::string ReadAsset(std::string_view relative) {
    if (auto bytes = ReadFile(AssetPath(relative))) return std::move(*bytes);
    throw std::runtime_error(fmt::format("Cannot read assets/{}", relative));
}

fs::path FontPath(std::string_view fileName) { return ProgramFolder().parent_path() / "fonts" / fileName; }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vivudevo-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace kestrune
