/*
 * Lays out the page where the player buys a team tag, its colour and the gold tier, and starts
 * those purchases. BuildPage places the lasting widgets, while OnGui draws the tag button afresh
 * from tempTag, which OnFrame copies from the text field. Gold purchases go through BuyWithGold
 * and its confirmation dialog; cash is subtracted by the backend, whose answer then completes the
 * tag change. Prices and ownership are worked out from Memory, so the widgets show a change once
 * the page is built again.
 */
#include "accounts/screens/NameMenu.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"

namespace kestrune {
namespace {

namespace Styles = AccountCustomStyles;
using enum TagColors;

// Limits both the text field and the text that UpdateTeamTag takes from it.
constexpr int TagLength = 3;
// The first price is in cash, the other two are in gold.
constexpr int TagCashPrice = 10000, ColorGoldPrice = 15, TierGoldPrice = 2500;
constexpr float SecondsADay = 86400;

// The colour sample starts at x and the price button at buttonX; the colours run from top to
// bottom.
struct ColorColumn {
    float x, buttonX;
    TagColors colors[5];
};

constexpr ColorColumn ColorColumns[] = {{1.5f, 3.5f, {yellow, orange, magenta, purple, green}},
                                        {6, 7.6f, {cyan, black, lime, blue, red}}};

// The comparison is strict: at the very moment of nextTimeChange the cool-down still holds.
bool CoolDownIsOver() { return Memory::ServerTime > Memory::teamTagChanges.nextTimeChange; }
// Five to the power of the changes counted so far: 0 changes give 1 gold, 1 gives 5 and 3 give
// 125.
int TagGoldPrice() { return TruncateToInt(std::pow(5.f, static_cast<float>(Memory::teamTagChanges.changes))); }
std::string GoldPriceText(int price) { return fmt::format("<color=#ffc72a>${} {}</color>", price, Tr("Gold")); }
std::string TagColorName() { return std::string(NameOf(Memory::TeamTagColor)); }
std::string BracketedTag() { return "[" + Memory::TeamTag + "]"; }

void Text(const Rect& place, std::string text, int size, std::string color = "White") {
    OnGUIDriver::AddCustomText(place, std::move(text), Styles::subTextLeft, size, std::move(color));
}

// Does nothing while a confirmation is on screen, so a second click cannot start another purchase
// over the one being asked about. The same flag is read again after the call, because
// PurchaseGoldItem may have raised it in between.
void BuyWithGold(GoldItemPurchase kind, std::shared_ptr<GoldItem> item, int price) {
    if (MainMenu::isDisplayingConfirmGoldPurchaseDialog) return;
    Memory::PurchaseGoldItem({.item = kind,
                              .goldItem = std::move(item),
                              .price = price,
                              .OnCompletedPurchase = Memory::ProcessGoldItemPurchase});
    // A purchase that was turned down at once has raised no question, and the page must keep its buttons.
    if (MainMenu::isDisplayingConfirmGoldPurchaseDialog)
        OnGUIDriver::AddConfirmationDialog(MainMenu::DisplayGoldPurchaseConfirmationDialog);
}

void ApplyTagColor(TagColors color) {
    BuyWithGold(GoldItemPurchase::TagColor, std::make_shared<GoldItemTeamTagColor>(color), ColorGoldPrice);
}

// Checks the balance before BuyWithGold is reached; exactly 2500 gold is enough.
void PurchaseGodTier() {
    if (Memory::GetGold() < TierGoldPrice) return OnGUIDriver::DisplayErrorMessage("Not Enough Gold");
    BuyWithGold(GoldItemPurchase::GodTier, std::make_shared<GoldItemGodTier>(), TierGoldPrice);
}

// Also serves the free removal, with an empty tag and a price of 0. The event has to be written
// before ProcessPurchase, while Memory::TeamTag still holds the old name.
void ProcessTeamTagCashPurchase(const std::string& tag, int tagPrice) {
    Backend::WriteEvent(
        "Player_Purchased_Item",
        {{"Cash", std::to_string(tagPrice)}, {"Type", "TeamTag"}, {"NewName", tag}, {"OldName", Memory::TeamTag}});
    std::make_shared<GoldItemTeamTag>(tag)->ProcessPurchase();
}

void PurchaseTeamTagWithCash(const std::string& tag) {
    if (Memory::BackendServiceNotAvail || Memory::PurchaseInProgress) return;
    if (Memory::ModCash < TagCashPrice) return OnGUIDriver::DisplayErrorMessage("Not Enough Cash");
    // Removal skips the backend's subtraction, but comes after the checks for a running purchase
    // and for enough cash.
    if (tag.empty()) return ProcessTeamTagCashPurchase(tag, 0);
    // Holds its own copy of the tag, since the caller's string may be gone when the answer
    // arrives. The balance in the answer replaces both cash fields before the tag is processed.
    const auto onPaid = [tag](int balance) {
        Memory::PurchaseInProgress = false;
        Memory::ModCash = Memory::ModCashOld = balance;
        ProcessTeamTagCashPurchase(tag, TagCashPrice);
    };
    // The flag takes the result of SubtractCurrency, so a request that was not started blocks
    // nothing. The callbacks must run after that call has returned: one that ran inside it would
    // have its false overwritten.
    Memory::PurchaseInProgress =
        Backend::SubtractCurrency(Backend::Cash, TagCashPrice, onPaid, [](const Backend::Error&) {
            Memory::PurchaseInProgress = false;
            OnGUIDriver::DisplayErrorMessage("Failed purchase");
        });
}

// An empty tag is processed at once for nothing, with no dialog; another tag costs what
// TagGoldPrice gives at the moment of the click.
void PurchaseTeamTagWithGold(const std::string& tag) {
    if (tag.empty()) return ProcessTeamTagCashPurchase(tag, 0);
    BuyWithGold(GoldItemPurchase::TagName, std::make_shared<GoldItemTeamTag>(tag), TagGoldPrice());
}

/// A change costs cash once the cool-down is over, and gold before. Removing the tag is free, but once the cool-down is
/// over it still asks for the cash that a change would cost.
void PurchaseTeamTag(const std::string& tag) {
    if (CoolDownIsOver())
        PurchaseTeamTagWithCash(tag);
    else
        PurchaseTeamTagWithGold(tag);
}

// An unchanged tag stops here, so pressing the button again on the current one charges nothing.
// That holds too for an empty field when there is no tag.
void UpdateTeamTag() {
    const std::string tag = FirstCharacters(OnGUIDriver::ValueOf(TextFieldNames::teamTag), TagLength);
    if (tag != Memory::TeamTag) PurchaseTeamTag(tag);
}

// The colour's name serves both as the text colour of the sample and as its caption.
void AddColorRows() {
    Text({1.2f, 3, 6, 0.5f}, Tr("Team Color") + ": " + TagColorName(), 28);
    for (const ColorColumn& column : ColorColumns) {
        // Starting y inside the loop brings each column back to the top: its rows stand at 3.55,
        // 4.15, 4.75, 5.35 and 5.95.
        for (float y = 3.55f; const TagColors color : column.colors) {
            const std::string name(NameOf(color));
            Text({column.x, y, 4, 0.5f}, "[---]", 25, name);
            Text({column.x + 0.5f, y, 4, 0.5f}, name, 25);
            // A page built while the confirmation is up gets the rows without their buttons.
            if (!MainMenu::isDisplayingConfirmGoldPurchaseDialog)
                OnGUIDriver::CreateButton(
                    {column.buttonX, y + 0.1f, 1, 0.6f}, GoldPriceText(ColorGoldPrice),
                    [color] { ApplyTagColor(color); }, Styles::partsButton);
            y += 0.6f;
        }
    }
}

/// The name as a room list will show it; before the tier is bought, as it would.
void AddPreview() {
    // Plain only when the tier is owned but switched off. Not owned gives gold as a sample, owned
    // and applied gives gold in earnest.
    const bool golden = Memory::GodTierActivated || !Memory::GodTierPurchased;
    OnGUIDriver::AddImage({1.2f, 8.05f, 7.6f, 0.5f}, golden ? "GoldName" : "NormalName");
    OnGUIDriver::AddCustomText({1.25f, 8.075f, 0.8f, 0.5f}, BracketedTag(), Styles::subTextRight, 21, TagColorName());
    Text({2.1f, 8.05f, 7, 0.5f}, Memory::UserName + " | Wager: $2M | Steel body only", 21, golden ? "Black" : "Grey");
}

// Part of a day counts as a whole one: 90000 seconds are 1.04 days and show as 2 days, 3600
// seconds show as 1 day. The times are subtracted before the cast, because a float would round
// large times too coarsely to tell them apart.
std::string PriceResetText() {
    const auto seconds = static_cast<float>(Memory::teamTagChanges.nextTimeChange - Memory::ServerTime);
    const int days = TruncateToInt(std::ceil(seconds / SecondsADay));
    return fmt::format("{}: {} {}", Tr("Price Reset"), days, Tr(days == 1 ? "day" : "days"));
}

}  // namespace

void NameMenu::BuildPage() {
    Panel({0.75f, 0.75f, 8.25f, 8.25f});
    ClosePair({8.25f, 1.35f}, 0.2f, [this] { CloseButton(); });
    Text({1.2f, 1.5f, 6, 0.5f}, Tr("Player") + ": " + Memory::UserName, 28);
    Text({1.6f, 2.25f, 3, 0.5f}, Tr("Current Team Tag") + ": ", 19);
    Text({3.9f, 2.25f, 3, 0.5f}, BracketedTag(), 19, TagColorName());
    Text({4.6f, 2.25f, 2, 0.5f}, Tr("New Team Tag") + ": ", 19);
    OnGUIDriver::CreateTextField({6.4f, 2.25f, 1, 0.5f}, TextFieldNames::teamTag, TagLength);
    // The field just created is the last in the list, so this must directly follow
    // CreateTextField. It puts back what was typed before the page was rebuilt.
    OnGUIDriver::textFieldList.back().value = tempTag;
    AddColorRows();
    AddTier();
    AddPreview();
}

// Offers the price button until the tier is owned, and after that a switch between applied and
// removed.
void NameMenu::AddTier() {
    Text({1.2f, 7.2f, 7, 0.5f}, Memory::GodTierPurchased ? "Gold Tier Purchased!" : "Purchase Gold Tier?", 28);
    if (!Memory::GodTierPurchased)
        return OnGUIDriver::CreateButton({5.6f, 7.2f, 1, 0.7f}, GoldPriceText(TierGoldPrice), PurchaseGodTier,
                                         Styles::partsButton);
    OnGUIDriver::CreateButton(
        {7.6f, 7.2f, 1, 0.6f}, Memory::GodTierActivated ? "Remove" : "Apply",
        [this] { SwitchGodTier(!Memory::GodTierActivated); }, Styles::partsButton);
}

// Takes effect in Memory at once and rebuilds the page, so that the button's caption and the
// preview follow. The backend hears of it in CloseButton.
void NameMenu::SwitchGodTier(bool on) {
    Memory::GodTierActivated = on;
    tierChanged = true;
    MenuDriver::RefreshPage();
}

void NameMenu::CloseButton() {
    // However often the tier was switched, one call carries the final state. The exchange clears
    // the mark, so closing again sends nothing more.
    if (std::exchange(tierChanged, false))
        Backend::CallFunction(Memory::GodTierActivated ? "activateGoldTier" : "deactivateGoldTier");
    GoHome();
}

void NameMenu::OnFrame() { tempTag = OnGUIDriver::ValueOf(TextFieldNames::teamTag); }

// Draws nothing under a confirmation dialog, which also keeps the tag button from being pressed
// there.
void NameMenu::OnGui(Gui& gui) {
    if (OnGUIDriver::ConfirmationDialog) return;
    gui.Use(GUISkinNames::accountsMenu, -1);
    gui.SetFontSizes({{Styles::partsButton, 15}, {Styles::subTextRight, 16}});
    gui.StyleOf(Styles::subTextRight).textColor = Colors::White;

    const bool removeTag = tempTag.empty();
    if (!removeTag && !CoolDownIsOver())
        gui.Label(At(0.66f, 0.285f, 0.2f, 0.05f), Styles::subTextRight, PriceResetText());
    // Follows the choice made in PurchaseTeamTag, and is worked out on each draw, so it changes as
    // the cool-down ends: after 2 changes it reads $25 Gold before that and $10000 afterwards.
    const std::string caption = removeTag          ? "Remove"
                                : CoolDownIsOver() ? fmt::format("<color=#29c72a>${}</color>", TagCashPrice)
                                                   : GoldPriceText(TagGoldPrice());
    if (gui.Button(At(0.76f, 0.215f, 0.1f, 0.07f), Styles::partsButton, caption)) UpdateTeamTag();
}

}  // namespace kestrune
