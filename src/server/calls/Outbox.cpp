#include "server/calls/Outbox.h"

#include <sys/stat.h>

#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"

namespace kestrune::Server {
namespace {

/// What a file takes of the disk: a mail of a few hundred bytes takes a whole block.
std::uint64_t DiskBytes(const std::filesystem::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_blocks) * 512 : 0;
}

std::uint64_t FolderBytes(const std::filesystem::path& folder) {
    std::uint64_t bytes = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) bytes += DiskBytes(entry.path());
    return bytes;
}

/// The last measure of each outbox: servers of several data folders may share a process, as in the tests.
class Meters {
public:
    std::uint64_t Bytes(const std::filesystem::path& outbox, Seconds now) {
        const std::scoped_lock lock(mutex_);
        Measure& measure = byFolder_[outbox.string()];
        if (!measure.taken || now - measure.at >= Minute) measure = {FolderBytes(outbox), now, true};
        return measure.bytes;
    }

    void Add(const std::filesystem::path& outbox, std::uint64_t bytes) {
        const std::scoped_lock lock(mutex_);
        if (const auto found = byFolder_.find(outbox.string()); found != byFolder_.end()) found->second.bytes += bytes;
    }

private:
    struct Measure {
        std::uint64_t bytes = 0;
        Seconds at = 0;
        bool taken = false;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Measure> byFolder_;
};

Meters meters;

std::filesystem::path OutboxOf(const Config& config) { return config.dataFolder / "outbox"; }

/// The command is the operator's; nothing from a player reaches it but through its input.
bool PipeTo(const std::string& command, std::string_view mail) {
    FILE* input = popen(command.c_str(), "we");
    if (!input) return false;
    const bool written = std::fwrite(mail.data(), 1, mail.size(), input) == mail.size();
    return pclose(input) == 0 && written;
}

}  // namespace

bool SendMail(const Config& config, std::string_view mail) {
    if (!config.mailCommand.empty()) return PipeTo(config.mailCommand, mail);
    const std::filesystem::path outbox = OutboxOf(config);
    std::filesystem::create_directories(outbox);
    const std::filesystem::path file = outbox / (ToHex(SecureRandomBytes(8)) + ".eml");
    if (!ReplaceFile(file, mail)) return false;
    meters.Add(outbox, DiskBytes(file));
    return true;
}

std::uint64_t OutboxBytes(const Config& config, Seconds now) { return meters.Bytes(OutboxOf(config), now); }

}  // namespace kestrune::Server
