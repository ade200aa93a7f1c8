/*
 * Checks which of two child objects CollisionParticle activates when a trigger enters, by calling
 * OnTriggerBegin directly.
 */
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "platform/scene/Object.h"
#include "race/scene/SceneEffects.h"

namespace kestrune {
namespace {

constexpr int EffectTriggerLayer = 18;

TEST(CollisionParticle, ShowsTheEasterEggOnlyWhileItsNumberIsSwitchedOn) {
    Object& barrel = Object::Create("Barrel");
    Object& splash = barrel.AddChild("particleEffect");
    Object& egg = barrel.AddChild("easterEggParticle");
    Object& trigger = Object::Create("Trigger");
    trigger.layer = EffectTriggerLayer;
    CollisionParticle& effect = barrel.Add<CollisionParticle>();
    effect.particleEffect = &splash;
    effect.easterEggParticle = &egg;
    // Used as an index into Memory::easterEgg: {false, false, true} switches number 2 on, while an
    // empty list counts as off.
    effect.particleId = 2;
    const auto hit = [&](std::vector<bool> switchedOn) {
        // Both start hidden, so what is active afterwards comes from this one hit.
        splash.SetActive(false);
        egg.SetActive(false);
        Memory::easterEgg = std::move(switchedOn);
        effect.OnTriggerBegin(trigger);
    };

    hit({});  // the title data has not come yet
    EXPECT_TRUE(splash.ActiveSelf() && !egg.ActiveSelf());
    hit({false, false, true});
    EXPECT_TRUE(egg.ActiveSelf() && !splash.ActiveSelf());

    trigger.layer = 0;
    hit({false, false, true});
    EXPECT_FALSE(egg.ActiveSelf() || splash.ActiveSelf()) << "other layers do nothing";

    trigger.layer = EffectTriggerLayer;
    // The layer and number now match, but there is nothing to show. The hit must get through the
    // empty references and leave both objects hidden.
    effect.particleEffect = effect.easterEggParticle = {};
    hit({false, false, true});
    EXPECT_FALSE(egg.ActiveSelf() || splash.ActiveSelf());
}

}  // namespace
}  // namespace kestrune
