/*
 * Turns the state of a car into flames, vapour, lamps, smoke, skid marks and sparks. The functions
 * for flames, purge and smoke can be called on each step: they compare what is wanted with what
 * the car already shows and act on a change. The handles for those effects live in the Vehicle, so
 * they carry over from call to call. Vapour and skid trails are let go first and destroyed after a
 * delay, so that they fade out behind the car's new state.
 */
#include "vehicle/effects/Effects.h"

#include <algorithm>

#include "garage/LightBarController.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkidMarker.h"
#include "race/scene/CameraView.h"
#include "vehicle/CarResources.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

constexpr float PurgeLingers = 0.25f, TrailLingers = 10;  // seconds

/// How many exhaust tips of each side burn.
int BurningTips(const Vehicle& car) {
    // Without an engine bay the power adder alone decides, and the exhaust digit is not looked at.
    if (!HasEngineBay(car)) return IsTurbo(car.PowerAdder()) ? 1 : 4;
    const int exhaust = car.Digit(Build::Exhaust);
    // With 0 tips HasTips has nothing to miss, so ExhaustFlames goes on, removes the old flames
    // and fits none.
    return exhaust == 2 ? 4 : exhaust == 3 || exhaust == 4 ? 1 : 0;
}

void SetIntensity(const Handle<Renderer>& lamps, bool lit) {
    if (lamps) lamps->material.SetFloat("_Intensity", lit ? 1 : 0);
}

// The handle tells whether vapour is showing. It is emptied before the delayed destruction, so a
// new purge can fit fresh vapour while the old still lingers.
void ShowPurge(Vehicle& car, Handle<Object>& vapour, const Handle<Object>& outlet, const char* name) {
    if (car.Purge && car.ForwardSpeed() < 5 && IsNitrous(car.PowerAdder())) {
        if (!vapour) vapour = FitAt(car, outlet, "NitrousPurge", name);
    } else if (vapour) {
        std::exchange(vapour, {})->Destroy(PurgeLingers);
    }
}

/// A car burns at all the tips of its layout or at none, and tries again on the next step. A body without an engine bay
/// needs all eight, whichever layout it burns in.
bool HasTips(const Vehicle& car, int tips) {
    const int needed = HasEngineBay(car) ? tips : 4;
    return std::ranges::all_of(BothLanes, [&](Lane side) {
        return std::all_of(car.FireLocations[side].begin(), car.FireLocations[side].begin() + needed,
                           [](const Handle<Object>& tip) { return bool(tip); });
    });
}

}  // namespace

void ExhaustFlames(Vehicle& car) {
    const auto wanted = car.Throttle ? Vehicle::Flames::Throttle : Vehicle::Flames::LiftOff;
    const int tips = BurningTips(car);
    // Has to come before the exchange below. Were the wanted state stored first, a car whose tips
    // were not there yet would count as done and stay without flames until the throttle changed.
    if (InGarage() || car.FireBall || !HasTips(car, tips)) return;
    if (std::exchange(car.ExhaustFlameState, wanted) == wanted) return;
    for (Handle<Object>& flame : std::exchange(car.flames, {})) Remove(flame);

    const bool blue = tips == 1 && HasEngineBay(car) && car.PowerAdder() != Adder::MultiStageNitrous;
    const std::string model = fmt::format("ExhaustFlame{}{}", blue ? "Blue" : "", car.Throttle ? "On" : "Off");
    // A side's only tip gets two flames under throttle.
    const int count = tips == 1 && car.Throttle ? 2 : tips;
    for (const Lane side : BothLanes) {
        for (int i = 0; i < count; ++i) {
            const std::string name = fmt::format("Fire{}{}", NameOf(side).front(), i + 1);
            // With one tip and two flames, 0 % 1 and 1 % 1 both give tip 0, while the names still
            // end in 1 and 2. With no tips the loop does not run, so nothing is divided by zero.
            car.flames.push_back(FitAt(car, car.FireLocations[side][i % tips], model, name));
        }
    }
}

void ShowNitrousPurge(Vehicle& car) {
    ShowPurge(car, car.NitrousPurgeL, car.NitrousLeftLocation, "NitrousPurgeL");
    ShowPurge(car, car.NitrousPurgeR, car.NitrousRightLocation, "NitrousPurgeR");
}

void ShowLamps(Vehicle& car) {
    const bool braking = car.Brake && !car.ShowTirePressureUp && !car.ShowTirePressureDown && !IsOnShow();
    SetIntensity(car.brakeLamps, braking);
    if (car.BrakeLights) car.BrakeLights->SetActive(braking && HasDoors(car));
    SetIntensity(car.reverseLamps, car.Gear == Vehicle::ReverseGear);
}

void ShowTireSmoke(Vehicle& car) {
    if (!car.TireSmoke) return;
    // The helmet camera keeps smoke from starting but does not stop smoke that is already playing;
    // regained grip does.
    if (!car.LostTraction) {
        car.TireSmoke->Stop();
    } else if (!car.TireSmoke->IsPlaying() && Memory::CameraView != CameraView::InsideHelmet) {
        car.TireSmoke->Play();
    }
}

void ApplyBurnout(Vehicle& car) {
    // The car lays one trail, from the first of its wheels that can.
    if (car.m_WheelEffects.empty()) return;
    SkidMarker& marker = *car.m_WheelEffects.front();
    if (car.LostTraction) {
        marker.StartSkid(Memory::IsSteelBody(car.GetVehicleBodyId()) ? SkidMarker::Size::Normal
                                                                     : SkidMarker::Size::Big);
    } else if (marker.IsSkidding()) {
        // The trail is cut loose from the marker, so it stays where it was laid for ten seconds
        // while the car drives on.
        if (const Handle<Object> trail = marker.DetachTrail()) trail->Destroy(TrailLingers);
    }
}

void ShowSparks(Vehicle& car, const Contact& contact) {
    car.Sparks =
        Attach(car.Owner(), "Spark", "SparksL", {contact.point, LookRotation(-contact.normal)}, Facing::Straight);
}

void Vehicle::SetEasterEggSmoke() {
    // The test for empty comes before front(), which must not be called on an empty container.
    if (!TireSmoke || Memory::easterEgg.empty() || !Memory::easterEgg.front()) return;
    if (const auto material = LoadForCar<Material>("Materials/ParticleEasterEgg")) TireSmoke->material = *material;
}

void Vehicle::SetLightBars(bool on) {
    areLightBarsOn = on;
    for (const Handle<LightBarController>& bar : lightBars) on ? bar->EnableLights() : bar->DisableLights();
}

bool Vehicle::AreLightBarsLit() const {
    // Asks the bars themselves and not areLightBarsOn, so a car without bars is unlit even after
    // SetLightBars(true).
    return std::ranges::any_of(lightBars,
                               [](const Handle<LightBarController>& bar) { return bar->AreLightsEnabled(); });
}

}  // namespace kestrune
