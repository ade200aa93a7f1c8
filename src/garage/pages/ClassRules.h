#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kestrune {

/// What tech inspection looks at.
struct CarAtInspection {
    std::string_view build;
    int horsepower = 0;
    bool steelBody = false, proMod = false;
};

/// Where a broken rule is mended: a main screen, and perhaps a page above it; or a screen of the dealership.
struct RuleLink {
    const char* screen = nullptr;
    const char* page = nullptr;
};

/// One line of a class's sheet.
struct ClassRule {
    const char* text;
    std::function<bool(const CarAtInspection&)> test = {};  ///< none for a line that only informs
    RuleLink link = {};
    const char* failedText = nullptr;  ///< replaces the text while the rule is broken

    bool Allows(const CarAtInspection& car) const { return !test || test(car); }
};

/// A title or label of the sheets. Some are names, which read the same in every language.
struct SheetText {
    const char* text;
    bool translated = true;

    constexpr SheetText(const char* text, bool translated = true) : text(text), translated(translated) {}
};
constexpr SheetText AsIs(const char* text) { return {text, false}; }

struct RacingClass {
    SheetText title;
    const char* tag;        ///< in the car list
    SheetText backupLabel;  ///< beside the check box
    float underline;        ///< its width, as a share of the screen's
    int price;              ///< of the tech card, in cash
    std::vector<ClassRule> rules;

    bool Admits(const CarAtInspection& car) const;
};

inline constexpr int RacingClassCount = 8;

/// Numbered as in `Memory::Class`; null for no class.
const RacingClass* FindRacingClass(int number);

}  // namespace kestrune
