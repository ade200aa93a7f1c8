#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shop/Layout.h"
#include "shop/ShopPage.h"
#include "shop/Trade.h"

namespace kestrune {

/// What a page says of a part. The technical text may have several lines, which are translated one by one.
struct PartTexts {
    std::string_view name, description, technical;
    bool describedByName = false;  ///< the description is the translated name and a full stop: one text to translate
};

/// The frame of the engine pages: the dyno on the left, the part on the right and its texts between them. Under an
/// engine hub's name it shows the installed engine's sheet instead.
class EnginePage : public ShopPage {
protected:
    EnginePage() : ShopPage(EngineLook) {}

    virtual void DrawPart(Gui& gui) = 0;

    /// Draws the description and the technical text, and has the dyno preview `build`.
    static void Present(Gui& gui, const PartTexts& texts, std::string_view build);
    /// The same for the texts that the last part shown left.
    static void DrawTexts(Gui& gui);

private:
    void DrawPage(Gui& gui) final;
};

/// One entry of a `LevelPage`.
struct PartLevel {
    PartTexts texts;
    Shop::Price price;
};

/// A page that is only its table: one entry for each level of a field of the build.
class LevelPage : public EnginePage {
protected:
    /// The picture's style is `prefix` and the entry's number, the title's `prefix` and "Title".
    LevelPage(std::string prefix, Field field, std::span<const PartLevel> catalogue, Rect picture);

    /// How entry `number` is shown and sold.
    struct Entry {
        PartLevel part;
        Field field;
        int level;
        std::string style;
        Rect picture;  ///< shares of the screen
        PurchasePayload payload;
    };
    virtual Entry EntryAt(int number) const;
    /// The entry whose picture stands for `number`. By default that is the entry itself, and outside the catalogue
    /// there is none, since no picture has such a style; a page whose pictures go by ranges of levels says otherwise.
    virtual std::optional<int> PicturedEntry(int number) const;
    /// The dyno's key while `Memory::PartIndex` is a number outside the catalogue: that number in the field's place.
    virtual std::string KeyOutsideCatalogue() const;

private:
    void OnOpen() override;
    void DrawPart(Gui& gui) override;
    void DrawPicture(Gui& gui) const;
    /// Only the picker and the last part's texts: there is no such part to sell or fit.
    void DrawOutsideCatalogue(Gui& gui);
    Shop::Levels AllLevels() const { return {.last = static_cast<int>(catalogue_.size())}; }

    std::string prefix_;
    Field field_;
    std::span<const PartLevel> catalogue_;
    Rect picture_;
};

}  // namespace kestrune
