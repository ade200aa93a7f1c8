#include "server/main/DiskRoom.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace kestrune::Server {
namespace {

/// Less is nearly full, whatever the budget: the journal of a few large saves takes about as much.
constexpr std::uint64_t LeastRoom = 64 << 20;

std::string InMegabytes(std::uint64_t bytes) {
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1 << 20));
}

/// What the data folder's disk has free for a user who is not the superuser, and what the file size limit leaves a
/// database of `used` bytes.
std::optional<std::uint64_t> Room(const std::filesystem::path& folder, std::uint64_t used) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    std::uint64_t room = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    if (rlimit size{}; getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != RLIM_INFINITY)
        room = std::min<std::uint64_t>(room, size.rlim_cur > used ? size.rlim_cur - used : 0);
    return room;
}

}  // namespace

void WarnOfLittleRoom(const Config& config) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(config.dataFolder / "backend.sqlite", missing);
    const std::uint64_t used = missing ? 0 : size;
    const std::optional<std::uint64_t> room = Room(config.dataFolder, used);
    const std::uint64_t allowed = config.dataBytes > used ? config.dataBytes - used : 0;
    if (room && *room < std::max(allowed, LeastRoom))
        Log::Warning(
            "[data] The disk is nearly full: {} has room for {} more, where the data budget allows {}. Writes will "
            "fail "
            "before the budget refuses them; make room or lower --data-budget",
            config.dataFolder.string(), InMegabytes(*room), InMegabytes(allowed));
}

}  // namespace kestrune::Server
