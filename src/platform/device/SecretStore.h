#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kestrune {

/// Named secrets in a file sealed with a key that only the user can read. Each change is written at once.
/// Until a file is opened it lives in memory only.
class SecretStore {
public:
    /// Creates the key file if there is none. A file that the key does not open counts as empty.
    void Open(const std::filesystem::path& file, const std::filesystem::path& keyFile);

    std::optional<std::string> Get(const std::string& name) const;
    void Set(const std::string& name, const std::string& secret);
    void Remove(const std::string& name);

private:
    void Save() const;

    std::filesystem::path file_;
    std::string key_;
    std::map<std::string, std::string> secrets_;
};

/// Holds the saved password, and a copy of the device's id.
SecretStore& Credentials();

/// What an iOS device keeps beyond a reinstall.
SecretStore& Keychain();

}  // namespace kestrune
