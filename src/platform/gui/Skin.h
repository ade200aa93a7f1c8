#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gui/Style.h"

namespace kestrune {

/// The styles that every skin has.
namespace BuiltInStyle {
inline constexpr std::string_view Box = "Box";
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view Label = "Label";
inline constexpr std::string_view Toggle = "Toggle";
inline constexpr std::string_view TextField = "TextField";
}  // namespace BuiltInStyle

/// The skin of a handler that names none.
inline constexpr std::string_view DefaultSkin = "GUI_Default";

/// A set of styles, looked up by name in any case. It is a resource, shared by all who load it.
class Skin {
public:
    explicit Skin(std::string name);

    /// The resource of that name, which then stays loaded. If it is missing, a skin with no styles.
    static Skin& Named(std::string_view name);

    /// Adds the style, or replaces the one of that name.
    Style& Add(Style style);

    /// Null if there is none.
    Style* Find(std::string_view name);

    /// Never fails: the empty name and an unknown one give a style that draws nothing. An unknown one is logged once,
    /// as a defect.
    Style& operator[](std::string_view name);

    /// Sorted by name.
    std::vector<const Style*> Styles() const;

private:
    struct AnyCase {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::string name_;
    std::unordered_map<std::string, Style, AnyCase, AnyCase> styles_;
    Style nothing_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace kestrune
