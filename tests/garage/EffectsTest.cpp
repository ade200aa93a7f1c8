/*
 * Checks how the two halves of a light bar take turns, on a bar built by hand with an "on" and an
 * "off" child for each half. The test lets game time pass and reads which children are active.
 */
#include "garage/LightBarController.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class LightBar : public GameTest {
protected:
    void SetUp() override {
        PlayAsGuest();  // in the menu scene, which outlives the test
        Object& bar = Object::Create("Light Bar");
        // The controller is handed none of these children, so it has to find them by name: the
        // names must stay as they are.
        for (const char* half : {"LeftOnGO", "LeftOffGO", "RightOnGO", "RightOffGO"}) lamps[half] = &bar.AddChild(half);
        controller = &bar.Add<LightBarController>();
    }

    /// Which halves are lit, as the player sees them.
    std::pair<bool, bool> Lit() {
        // Exactly one child of each pair may be active; both or neither fails here, whatever the
        // caller expects.
        for (const auto& [on, off] : {std::pair("LeftOnGO", "LeftOffGO"), {"RightOnGO", "RightOffGO"}})
            EXPECT_NE(lamps[on]->ActiveSelf(), lamps[off]->ActiveSelf()) << on << " and " << off;
        return {lamps["LeftOnGO"]->ActiveSelf(), lamps["RightOnGO"]->ActiveSelf()};
    }

    std::map<std::string, Handle<Object>> lamps;
    Handle<LightBarController> controller;
};

TEST_F(LightBar, AModelWithOneSwitchesThePlayersLightsOffAndItsHalvesFlashInTurn) {
    Memory::SpecialtyLightStatus = true;
    game.Wait(0.05);
    EXPECT_FALSE(Memory::SpecialtyLightStatus);
    EXPECT_EQ(Lit(), std::pair(false, false));

    controller->EnableLights();
    // The waits add up from EnableLights: right at 0.1 s, left at 0.3 s, right again at 0.45 s.
    game.Wait(0.1);
    EXPECT_EQ(Lit(), std::pair(false, true));
    game.Wait(0.2);
    EXPECT_EQ(Lit(), std::pair(true, false));
    game.Wait(0.15);
    EXPECT_EQ(Lit(), std::pair(false, true)) << "a new cycle";

    controller->DisableLights();
    EXPECT_EQ(Lit(), std::pair(false, false));
    game.Wait(0.3);
    EXPECT_EQ(Lit(), std::pair(false, false));
}

}  // namespace
}  // namespace kestrune
