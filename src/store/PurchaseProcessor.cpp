#include "store/GoldMenu.h"

namespace kestrune {

void GoldMenu::StartPurchaseProcessor() {}  // TODO

void GoldMenu::StopPurchaseProcessor() {}  // TODO

void GoldMenu::BuyRealRacer(int) {}  // TODO

void GoldMenu::GrantBoughtItems(const std::vector<Backend::Item>&) {}  // TODO

}  // namespace kestrune
