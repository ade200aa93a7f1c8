#include "platform/device/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <variant>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace kestrune::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

std::map<std::string, Value, std::less<>> values;
std::filesystem::path path;
bool changed = false;
bool lacksSpace = false;
bool keptAside = false;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), T(value));
    changed = true;
}

/// Base64 and most settings need no escapes, and the JSON writer's escaping, a character at a time, would cost most of
/// the time of writing the garage's copies.
void AppendText(std::string& text, std::string_view value) {
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (!plain) {
        text += ToText(Json(value));
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

/// The same text as the JSON writer gives for an object of the values.
std::string TextOfValues() {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        if (text.size() > 1) text += ',';
        AppendText(text, key);
        text += ':';
        if (const auto* string = std::get_if<std::string>(&value))
            AppendText(text, *string);
        else
            std::visit([&text](const auto& number) { text += ToText(Json(number)); }, value);
    }
    return text + '}';
}

void KeepFileAside() {
    keptAside = true;
    const std::filesystem::path aside = FirstFreePath(path.string() + DamagedSuffix);
    std::error_code ignored;
    std::filesystem::rename(path, aside, ignored);
    Log::Error("The preferences were unreadable and are kept as {}", aside.string());
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set<int>(key, value); }
void SetFloat(std::string_view key, float value) { Set<float>(key, std::isfinite(value) ? value : 0); }
void SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

bool HasKey(std::string_view key) { return values.contains(key); }
void DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void DeleteAll() {
    values.clear();
    changed = true;
}

void Flush() {
    if (!changed || path.empty()) return;
    const bool written = ReplaceFile(path, TextOfValues());
    lacksSpace = !written && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG);
    changed = !written;
}

bool LacksSpace() { return lacksSpace; }

bool KeptAside() { return keptAside; }

void KeepAside(std::string_view key) {
    if (const std::string* value = Find<std::string>(key)) KeepAside(key, *value);
}

void KeepAside(std::string_view key, std::string_view text) {
    const std::string aside = FirstFreeName(std::string(key) + DamagedSuffix, [text](const std::string& name) {
        return HasKey(name) && GetString(name) != text;
    });
    Set<std::string>(aside, text);
    Log::Error("The saved \"{}\" cannot be read and is kept as \"{}\"", key, aside);
}

void Open(const std::filesystem::path& file) {
    Close();
    path = file;
    if (!std::filesystem::exists(path)) return;
    const auto json = ParseJson(ReadFile(path).value_or(""));
    if (!json || !json->is_object()) return KeepFileAside();
    for (const auto& [key, value] : json->items()) {
        if (const auto number = As<int>(value))
            values[key] = *number;
        else if (const auto fraction = As<float>(value))
            values[key] = *fraction;
        else if (auto text = As<std::string>(value))
            values[key] = std::move(*text);
    }
}

void Close() {
    Flush();
    values.clear();
    path.clear();
    changed = lacksSpace = keptAside = false;
}

}  // namespace kestrune::Preferences
