#pragma once

#include "server/Call.h"

namespace kestrune::Server {

/// Adds to one of a player's balances, up to the largest int, and gives the new balance. Refuses an overdraft.
int ChangeBalance(Storage& storage, PlayerId player, std::string_view currency, std::int64_t change);

/// Refuses an id that the catalogue lacks.
void GiveProduct(Storage& storage, PlayerId player, std::string_view productId);

Inventory InventoryOf(Call& call);

// Cloud functions
Json AddGold(Call& call, const Json& argument);
Json RequestAd(Call& call, const Json& argument);
Json AdServed(Call& call, const Json& argument);
Json ConvertAdCredits(Call& call, const Json& argument);

}  // namespace kestrune::Server
