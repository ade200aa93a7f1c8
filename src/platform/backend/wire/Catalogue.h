#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune::Backend {

/// Something that the store sells. Ids are compared without case.
struct Product {
    std::string id;  ///< as on iOS; elsewhere it is sold in lower case
    int gold = 0;
    int cash = 0;
};

inline constexpr int RacerProductCount = 23;

/// "999_Racer1" for the racer car of index 0.
std::string RacerProductId(int index);

/// The gold packs, the cash packs, then the racer cars.
const std::vector<Product>& Catalogue();

/// Null for an unknown id.
const Product* FindProduct(std::string_view id);

}  // namespace kestrune::Backend
