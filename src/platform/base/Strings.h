#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Case is only changed and ignored for ASCII letters.
namespace kestrune {

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> pieces);
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// True for a text of one or more decimal digits.
bool IsAllDigits(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// `name` if `taken` refuses it not, or else the first of "name.2", "name.3" ... that it does not refuse.
std::string FirstFreeName(std::string_view name, const std::function<bool(const std::string&)>& taken);

/// Removes the first character from a non-empty text and returns it. A broken byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
size_t CharacterCount(std::string_view text);

/// At most `count` characters, never cut inside one.
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace kestrune
