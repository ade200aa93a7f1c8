#pragma once

#include <span>
#include <string_view>

#include "shop/ShopPage.h"
#include "shop/Trade.h"

namespace kestrune {

/// A kind of part, whose finishes or settings take a run of values of one digit. It is owned with all of them.
struct PartKind {
    static constexpr int Never = 10;

    std::string_view name;
    Shop::Price price;
    int first, last;
    std::string_view style;
    Rect picture;                               ///< shares of the screen
    std::span<const std::string_view> options;  ///< one caption for each value, or none
    Vec2 firstOption;                           ///< the corner of its tick box, in shares of the screen
    int adjustableFrom = Never;                 ///< the inventory digit from which choosing an option fits it

    constexpr bool Has(int level) const { return level >= first && level <= last; }
};

struct KindCatalogue {
    std::string_view title;
    Field field;
    std::span<const PartKind> kinds;
    bool optionsAreParts = false;  ///< each is installed by itself, and not a setting of the installed kind
    bool keepsOption = false;      ///< the next kind opens on the same row, and not on its first
    bool removable = false;
    bool cashBuysAny = false;  ///< otherwise only the kind after those owned
};

/// A chassis page whose arrows step through kinds of a part, with the shown kind's options on the left.
class KindPage : public ShopPage {
protected:
    explicit KindPage(const KindCatalogue& catalogue) : ShopPage(ChassisLook), catalogue_(catalogue) {}

    /// The texts of the left frame.
    virtual void Describe(Gui& gui, const PartKind& kind) = 0;
    virtual std::span<const std::string_view> OptionsOf(const PartKind& kind) const { return kind.options; }

private:
    void DrawPage(Gui& gui) final;
    void DrawOptions(Gui& gui, const PartKind& kind);

    const KindCatalogue& catalogue_;
};

}  // namespace kestrune
