#pragma once

#include <string>
#include <string_view>

#include "platform/backend/wire/Records.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// Talks to the platform's store, and hands out what the player's inventory on the backend says is still owed.
class Purchaser : public Component {
public:
    static bool IsInitialized();
    /// Takes a product's id in any case. Failures are only logged.
    void BuyConsumable(std::string_view itemID);
    /// Has an item of the inventory granted and then consumed. However often it is met, it is granted once.
    void UseItem(const Backend::Item& item);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kestrune
