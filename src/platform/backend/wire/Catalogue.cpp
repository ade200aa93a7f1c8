#include "platform/backend/wire/Catalogue.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace kestrune::Backend {

std::string RacerProductId(int index) { return "999_Racer" + std::to_string(index + 1); }

const std::vector<Product>& Catalogue() {
    static const std::vector<Product> catalogue = [] {
        std::vector<Product> products;
        for (const int gold : {5, 10, 25, 75, 150, 300, 500}) products.push_back({std::to_string(gold) + "Gold", gold});
        products.insert(products.end(), {{"25kCash", 0, 25'000},
                                         {"100kCash", 0, 100'000},
                                         {"250kCash", 50, 250'000},
                                         {"500kCash", 100, 500'000},
                                         {"1mCash", 150, 1'000'000}});
        for (int index = 0; index < RacerProductCount; ++index) products.push_back({RacerProductId(index)});
        return products;
    }();
    return catalogue;
}

const Product* FindProduct(std::string_view id) {
    const auto found =
        std::ranges::find_if(Catalogue(), [id](const Product& product) { return EqualsIgnoringCase(product.id, id); });
    return found == Catalogue().end() ? nullptr : &*found;
}

}  // namespace kestrune::Backend
