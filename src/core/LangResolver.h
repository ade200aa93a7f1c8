#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace kestrune {

/// Translates the game's texts, which are written in English, into the device's language.
class LangResolver : public Component {
public:
    /// English text to translation, with its escapes still in it.
    static inline std::map<std::string, std::string, std::less<>> lang;
    std::string language;

    /// The translation, or the text itself if there is none.
    static std::string ResolveTexts(std::string_view langText);
    /// Adds the "key=value" lines of the device language's table, or else of the English one.
    void ReadProperties();

private:
    void OnWake() override { ReadProperties(); }
};

inline std::string Tr(std::string_view text) { return LangResolver::ResolveTexts(text); }

}  // namespace kestrune
