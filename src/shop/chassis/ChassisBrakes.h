#pragma once

#include "shop/ShopPage.h"

namespace kestrune {

/// Brake packages on the right, and on the left the parachutes, which are the levels above them.
class ChassisBrakes : public ShopPage {
public:
    ChassisBrakes() : ShopPage(ChassisLook) {}

    int ChuteType = 1;  ///< how many parachutes the left frame offers

private:
    void DrawPage(Gui& gui) override;
    void DrawParachutes(Gui& gui);
};

}  // namespace kestrune
