#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole (write, sync, rename), readable only by the user. On failure the old file stays, an error
/// is logged, the result is false and `errno` says why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
/// `path` if nothing is there, or else the first of "path.2", "path.3" ... that is free.
std::filesystem::path FirstFreePath(const std::filesystem::path& path);

/// The folder that holds the running program.
const std::filesystem::path& ProgramFolder();

/// A file or folder below assets/.
std::filesystem::path AssetPath(std::string_view relative);

/// The bytes of a file below assets/. Throws, naming it, when it cannot be read.
std::string ReadAsset(std::string_view relative);

/// One of the font files that the build gathers.
std::filesystem::path FontPath(std::string_view fileName);

/// A new empty folder, removed with all it holds at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kestrune
