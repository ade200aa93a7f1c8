#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The device's key-value store. A value of another type reads as absent. Setting an unchanged value costs nothing.
/// Until a file is opened, as in unit tests, it lives in memory only.
namespace kestrune::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file now if anything changed. The engine does so by itself twice a second, and at the end.
void Flush();

/// Whether the last write failed for want of room: the disk is full, or the user's quota or file size limit reached.
/// What changed since stays in memory only until a write succeeds.
bool LacksSpace();

/// What is appended to the name of a file or a text value that cannot be read, which is kept under that name.
inline constexpr char DamagedSuffix[] = ".damaged";

/// Copies a text value that cannot be read to its key with `DamagedSuffix` appended, before it is overwritten. What was
/// kept before stays: a different text goes to the first free one of that name followed by ".2", ".3" and so on.
void KeepAside(std::string_view key);
/// The same for a text from elsewhere, kept as if it had been stored under `key`.
void KeepAside(std::string_view key, std::string_view text);

/// Reads the file. A damaged one is kept aside with ".damaged" appended, and the store starts empty.
void Open(const std::filesystem::path& file);

/// Whether the file that `Open` found was damaged and kept aside.
bool KeptAside();

/// Flushes, and forgets the file and its values.
void Close();

}  // namespace kestrune::Preferences
