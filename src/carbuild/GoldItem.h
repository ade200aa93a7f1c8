#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "carbuild/ExtendedVehicleID.h"
#include "core/TagColors.h"

namespace kestrune {

enum class GoldItemPurchase {
    PremiumWheel,
    SpecialtyWheel,
    TagColor,
    TagName,
    GodTier,
    PremiumHood,
    PremiumWing,
    Accessory,
    PremiumTexture
};

/// An item of the account, which a further backend call delivers once it is paid. Make them with std::make_shared: an
/// item stays in the retry queue until the backend has answered for it.
class GoldItem : public std::enable_shared_from_this<GoldItem> {
public:
    virtual ~GoldItem() = default;
    virtual std::string Name() const = 0;
    virtual void ProcessPurchase() = 0;
    virtual void InsufficientGold() const;
};

class GoldItemGodTier : public GoldItem {
public:
    std::string Name() const override { return "GodTier"; }
    void ProcessPurchase() override;
};

class GoldItemTeamTag : public GoldItem {
public:
    explicit GoldItemTeamTag(std::string newTag) : tag(std::move(newTag)) {}
    std::string Name() const override { return tag; }
    void ProcessPurchase() override;

    std::string tag;
};

class GoldItemTeamTagColor : public GoldItem {
public:
    explicit GoldItemTeamTagColor(TagColors newColor) : color(newColor) {}
    std::string Name() const override { return std::string(NameOf(color)); }
    void ProcessPurchase() override;

    TagColors color;
};

/// A request to `Memory::PurchaseGoldItem`. For a car's item the purchase itself marks the part as owned, fits it to
/// that car and saves, so the page needs no completion of its own.
struct GoldItemPurchaseParameters {
    GoldItemPurchase item = GoldItemPurchase::PremiumWheel;
    std::shared_ptr<GoldItem> goldItem;  ///< for an item of the account
    int price = 0;
    std::string newVehicleIDAfterPurchase;
    ExtendedVehicleID extendedVehicleIDAfterPurchase;
    int carIndex = -1;  ///< below 0 for an item of the account
    std::optional<int> partID;
    /// Runs last, even if the page has gone: wrap a page's own in its `WhileAlive`.
    std::function<void(const GoldItemPurchaseParameters&)> OnCompletedPurchase;
};

}  // namespace kestrune
