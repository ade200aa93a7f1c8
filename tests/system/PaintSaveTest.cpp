#include <gtest/gtest.h>

#include "support/Player.h"
#include "support/Scripts.h"

namespace kestrune {

TEST(Restart, AGraphicTheTrimThePlateAndTheStickersAreKept) {
    Player player;
    player.Play(Scripts::PaintANewTruck + R"play(tap "GraphicsIcon"
        tap "SmallRight"
        tap "SmallRight"
        tap "Swap"
        tap "RightArrow" 1
        tap "RightArrow" 1
        tap "RightArrow" 1
        tap "RightArrow" 1
        tap "Dazero Black"
        tap "LicensePlatesText"
        type "ABCDEFGHIJ"
        grant GO 5
        tap "PaintBodyIcon"
        tap "RightArrow" 1
        tap "Purchase"
        tap "Yes"
        tap "SmallRight"
        expect "Design 1"
        tap "Text"
        type "Ace"
        tap "Bold"
        tap-at 0.1 0.3
        tap "Force Save"
        wait 6)play");
    player.Restart();

    // The swap has put the graphic on the bottom layer, and the truck's rust on the top one.
    player.Play(std::string(Scripts::PlayAsGuest) + R"(tap "GarageIcon"
        tap "PaintIcon"
        tap "GraphicsIcon"
        expect "All Body Panels")");
    const std::string layers = player.Widgets();
    EXPECT_NE(layers.find("label LayerBox [0.800 0.160"), std::string::npos) << layers;
    EXPECT_NE(layers.find("label Lettering2 [0.800 0.452"), std::string::npos) << layers;

    player.Play(R"(tap "RightArrow" 1
        tap "RightArrow" 1
        tap "RightArrow" 1
        tap "RightArrow" 1
        expect "ABCDEFG"
        expect-not "ABCDEFGH")");
    const std::string options = player.Widgets();
    EXPECT_NE(options.find("label OptionOn [0.820 0.420"), std::string::npos) << options;

    player.Play(R"(tap "PaintBodyIcon"
        tap "RightArrow" 1
        expect "Design 1"
        tap "Advanced"
        expect "<b><color=#39ff1b>Ace</color></b>")");
}

}  // namespace kestrune
