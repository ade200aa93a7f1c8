#include "shop/engine/EnginePage.h"

#include "carbuild/Dyno.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "shop/engine/DynoPanel.h"

namespace kestrune {

void EnginePage::DrawPage(Gui& gui) {
    DrawBackdrop(gui);
    DrawLeftFrame(gui);
    const bool underHub = IsOneOf(Memory::GameScreen, {"EngineMenu1", "EngineMenu2"});
    DrawDynoPanel(gui, underHub ? DynoView::Figures : DynoView::Comparison);
    // The sheet's two columns take the middle and the right of the screen: a part drawn as well would lie over them.
    if (underHub) return DrawEngineSheet(gui);
    DrawRightFrame(gui);
    DrawPart(gui);
}

void EnginePage::Present(Gui& gui, const PartTexts& texts, std::string_view build) {
    Dyno::DynoID = EngineKey(build);
    Dyno::PartName = Tr(texts.name);
    Dyno::PartDescription = texts.describedByName ? Dyno::PartName + "." : Tr(texts.description);
    Dyno::PartTechnical = Shop::TranslateLines(texts.technical);
    DrawTexts(gui);
}

void EnginePage::DrawTexts(Gui& gui) {
    // A left offset narrows the lower heading and its rule, and not the upper ones.
    Shop::DrawHeading(gui, Shop::DescriptionTop, Tr("Part Description"), Shop::DescriptionRule,
                      {.heading = false, .rule = false});
    Shop::DrawSectionText(gui, Shop::DescriptionTop, Dyno::PartDescription);
    Shop::DrawHeading(gui, Shop::TechnicalTop, Tr("Technical Specifications"), Shop::TechnicalRule,
                      {.heading = true, .rule = true});
    Shop::DrawSectionText(gui, Shop::TechnicalTop, Dyno::PartTechnical);
}

LevelPage::LevelPage(std::string prefix, Field field, std::span<const PartLevel> catalogue, Rect picture)
    : prefix_(std::move(prefix)), field_(field), catalogue_(catalogue), picture_(picture) {}

LevelPage::Entry LevelPage::EntryAt(int number) const {
    return {catalogue_[number - 1], field_, number, prefix_ + std::to_string(number), picture_};
}

std::optional<int> LevelPage::PicturedEntry(int number) const {
    if (!AllLevels().Has(number)) return std::nullopt;
    return number;
}

std::string LevelPage::KeyOutsideCatalogue() const {
    std::string key = EngineKey(Memory::VehicleID);
    return key.replace(field_.position - Build::EngineParts.position, field_.width, std::to_string(Memory::PartIndex));
}

// The hub sets the installed level; a value left by another screen is brought to it.
void LevelPage::OnOpen() { AllLevels().Admit(field_.Read(Memory::VehicleID)); }

void LevelPage::DrawPart(Gui& gui) {
    DrawPicture(gui);
    if (!AllLevels().Has(Memory::PartIndex)) return DrawOutsideCatalogue(gui);
    Shop::DrawTitlePicture(gui, prefix_ + "Title");
    // The rest of the event is about the level that an arrow may just have brought up.
    Shop::DrawArrows(gui, AllLevels());
    const Entry entry = EntryAt(Memory::PartIndex);
    Shop::Deal deal = Shop::DealFor(entry.field, entry.level, entry.part.price);
    deal.payload = entry.payload;

    Shop::DrawPartName(gui, entry.part.texts.name);
    Present(gui, entry.part.texts, deal.build);
    Shop::DrawBuyBlock(gui, deal);
}

void LevelPage::DrawPicture(Gui& gui) const {
    const std::optional<int> pictured = PicturedEntry(Memory::PartIndex);
    if (!pictured) return;
    const Entry entry = EntryAt(*pictured);
    gui.Label(Shop::OnScreen(entry.picture), entry.style);
}

void LevelPage::DrawOutsideCatalogue(Gui& gui) {
    Shop::DrawTitlePicture(gui, prefix_ + "Title");
    Shop::DrawArrows(gui, AllLevels());
    Dyno::DynoID = KeyOutsideCatalogue();
    Shop::DrawPartName(gui, Dyno::PartName, Shop::Words::AsWritten);
    DrawTexts(gui);
}

}  // namespace kestrune
