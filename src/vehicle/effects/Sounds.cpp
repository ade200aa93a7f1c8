/*
 * Gives a car its audio sources and mixes them from throttle, brake, grip, engine speed and road
 * speed. SetUpSounds has to run first, since the other functions use the sources without checking
 * the handles. PlaySounds is the step: it splits on the throttle, and then HasOwnSounds chooses
 * between the ordinary mix and the police car's own. Volumes carry over between steps, both in the
 * sources and in BoostVolume and AudioFade, so many changes are small moves from the last value,
 * and the order of the calls matters.
 */
#include <algorithm>

#include "core/ScreenNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Strings.h"
#include "platform/scene/Random.h"
#include "vehicle/CarResources.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/drive/Driving.h"
#include "vehicle/effects/Effects.h"

namespace kestrune {
namespace {

constexpr int PoliceCar = 94;
constexpr float SweepSeconds = 16;  // the police car's engine clip rises by 1000 rpm a second

bool SoundIsOn() { return Memory::MusicChoice > 0; }
bool IsBoosted(const Vehicle& car) { return IsBlower(car.PowerAdder()) || IsTurbo(car.PowerAdder()); }

/// The police car has recordings of its own, unless it is built to sound like something else.
bool HasOwnSounds(const Vehicle& car) {
    // An exhaust digit of 2 or a top blower brings the ordinary clips and the ordinary mix back.
    return car.GetVehicleBodyId() == PoliceCar && car.Digit(Build::Exhaust) != 2 && !IsTopBlower(car.PowerAdder());
}

/// Below "Sound/". An empty name is no clip.
struct Clips {
    std::string_view idle, engine, boost;
    // ClipsOf leaves these out for ordinary cars, which so get the shared burnout and deceleration
    // clips and no two-step clip.
    std::string_view burnout = "Burnout1", decelerate = "Decelerate1", twoStep;
};

Clips ClipsOf(const Vehicle& car) {
    if (HasOwnSounds(car)) {
        return {"Police/Idle",    "Police/Accelerating", "Police/Boost",
                "Police/Burnout", "Police/Decelerating", "Police/TwoStep"};
    }
    // Asked before the horsepower, so a blower car gets the same idle clip whatever its power.
    if (IsBlower(car.PowerAdder())) return {"Garage-Turbo1", "EngineBlower", "Blower"};
    const std::string_view idle = car.hpnew <= 1000 ? "StockEngine" : "Idle1";
    return IsTurbo(car.PowerAdder()) ? Clips{idle, "EngineTurbo", "Turbo"} : Clips{idle, "EngineNA"};
}

Handle<AudioSource> AddSource(Vehicle& car, std::string_view clip, bool loop = true) {
    AudioSource& source = car.Owner().Add<AudioSource>();
    // Without a name the source is still added, just with no clip, so the players need not ask
    // which sounds a car has.
    if (!clip.empty()) source.clip = LoadForCar<AudioClip>("Sound/" + std::string(clip));
    source.loop = loop;
    return &source;
}

void Start(AudioSource& source) {
    // Play on a running source would begin the clip again, as RestartEngineSound makes use of.
    if (!source.IsPlaying()) source.Play();
}

void AddVolume(AudioSource& source, float change) { source.SetVolume(source.Volume() + change); }
// Closes a share of the remaining gap: with a step of 0.02 seconds a fifth of it, from 0.5 to 0.6.
void FadeIn(AudioSource& source) { source.SetVolume(Lerp(source.Volume(), 1, 10 * Time::Delta())); }

// The step is per call and not per second: at 0.025 a full volume takes about 40 calls to reach
// zero.
void FadeOut(AudioSource& source, float step) {
    AddVolume(source, -step);
    if (source.Volume() <= 0) source.Stop();
}

void SetBoostVolume(Vehicle& car, float volume) { car.EngineBoost_Sound->SetVolume(car.BoostVolume = volume); }

void FadeBoostIn(Vehicle& car) {
    // A source that had stopped begins from silence rather than from the volume BoostVolume last
    // held.
    if (!car.EngineBoost_Sound->IsPlaying()) car.BoostVolume = 0;
    Start(*car.EngineBoost_Sound);
    SetBoostVolume(car, Lerp(car.BoostVolume, 1, Time::Delta()));
}

/// `base` up to 2000 rpm, and half more for every 3000 above; never below 1.
float RevPitch(const Vehicle& car, float base) {
    // A base of 0.5 stays at the floor of 1 up to 5000 rpm and reaches 1.5 at 8000; a base of 1
    // gives 1.5 at 5000.
    return std::clamp((car.EngineRPM - 2000) / 3000 * 0.5f + base, 1.f, 10.f);
}

/// Against the brakes or on spinning tyres a boosted engine is heard itself; any other drowns in the burnout.
void PlayStraining(Vehicle& car) {
    AudioSource& engine = *car.Engine_Sound;
    if (IsBlower(car.PowerAdder())) {
        engine.pitch = car.Brake ? RevPitch(car, 0.5f) : 1.5f;
    } else {
        FadeBoostIn(car);
    }
    if (IsBoosted(car)) {
        Start(engine);
    } else if (!car.Burnout_Sound->IsPlaying()) {
        // Happens once, as the burnout clip starts. On later steps the engine's volume still
        // changes below, but the source stays stopped.
        if (car.Brake) engine.Stop();
        car.Burnout_Sound->Play();
    }
    car.Brake ? FadeIn(engine) : engine.SetVolume(1);
}

void PlayDriving(Vehicle& car) {
    AudioSource& engine = *car.Engine_Sound;
    car.Burnout_Sound->Stop();
    Start(engine);
    Start(*car.EngineBoost_Sound);
    if (IsBlower(car.PowerAdder())) {
        // A pitch of 1 falls at 6000 rpm, and below 4200 the floor of 0.7 holds.
        engine.pitch = std::clamp(car.EngineRPM / 6000, 0.7f, 3.f);
        engine.SetVolume(car.EngineRPM / 5000);
        SetBoostVolume(car, car.ForwardSpeed() / 1000);
        car.Idle_Sound->Stop();
    } else {
        // Here a pitch of 1 falls at 3200 rpm, and 8000 gives 1.6. A turbo engine also grows
        // louder with the revs, to half volume at 4000.
        engine.pitch = car.EngineRPM / 8000 + 0.6f;
        engine.SetVolume(IsTurbo(car.PowerAdder()) ? car.EngineRPM / 8000 : 1);
        SetBoostVolume(car, Lerp(car.BoostVolume, car.Boost / 30, Time::Delta() / 3));
    }
}

// Zero at a speed of 25 and 0.5 at 50. PlayLifted caps it at 0.75, reached at 62.5.
float CoastingVolume(const Vehicle& car) { return (car.ForwardSpeed() - 25) / 50; }

void PlayLifted(Vehicle& car) {
    SetBoostVolume(car, Lerp(car.BoostVolume, 0, 2 * Time::Delta()));
    if (car.BoostVolume < 0.1f) car.EngineBoost_Sound->Stop();
    car.RigidBodyVelocity.z < 0 ? car.Decelerate_Sound->Stop() : Start(*car.Decelerate_Sound);
    car.Decelerate_Sound->SetVolume(std::min(CoastingVolume(car), 0.75f));
    car.Engine_Sound->pitch = 1;
    car.Engine_Sound->Stop();
    car.Engine_Sound->SetVolume(0);
    car.Burnout_Sound->Stop();
    car.Idle_Sound->SetVolume(1);
}

void PlayOwnTwoStep(Vehicle& car) {
    car.Engine_Sound->SetVolume(0);
    car.TwoStep_Sound->SetVolume(1);
    // Past this line only on the step that starts the clip, so the burnout is stopped once and the
    // two-step is not begun again.
    if (car.TwoStep_Sound->IsPlaying() || car.LostTraction) return;
    car.TwoStep_Sound->Play();
    car.Burnout_Sound->Stop();
}

void PlayOwnBurnout(Vehicle& car) {
    if (car.Burnout_Sound->IsPlaying()) return;
    car.Engine_Sound->SetVolume(0);
    car.Burnout_Sound->SetVolume(1);
    car.Burnout_Sound->Play();
}

void PlayOwnDriving(Vehicle& car) {
    AudioSource& engine = *car.Engine_Sound;
    car.Burnout_Sound->Stop();
    if (!engine.IsPlaying()) {
        // The clip climbs by 1000 rpm a second, so a launch at 4000 rpm enters it four seconds in.
        engine.SetSeconds(car.LaunchRPM / 1000);
        engine.Play();
    }
    // PlayOnThrottle has just set this volume to AudioFade, so the idle lies 0.1 below that fade
    // and does not sink by 0.1 a step.
    AddVolume(*car.Idle_Sound, -0.1f);
    car.TwoStep_Sound->IsPlaying() ? engine.SetVolume(0) : AddVolume(engine, 0.025f);
}

void PlayOwnLifted(Vehicle& car) {
    AudioSource& coasting = *car.Decelerate_Sound;
    AudioSource& burnout = *car.Burnout_Sound;
    FadeOut(*car.TwoStep_Sound, 0.025f);
    coasting.SetVolume(CoastingVolume(car));
    if (car.ForwardSpeed() > 25) Start(coasting);
    // The volume was set from the speed two lines up, so these 0.05 do not add up over the steps.
    // The clip ends when the speed alone gives 0.05 or less, at about 27.5.
    if (car.RigidBodyVelocity.z < 30) FadeOut(coasting, 0.05f);
    car.Engine_Sound->Stop();
    if (burnout.IsPlaying()) FadeOut(burnout, 0.025f);
    if (burnout.Volume() <= 0) burnout.SetVolume(1);
    // After coasting the idle climbs back from 0.3 to full volume in about 47 calls.
    coasting.Volume() > 0.1f ? car.Idle_Sound->SetVolume(0.3f) : AddVolume(*car.Idle_Sound, 0.015f);
}

void PlayOnThrottle(Vehicle& car) {
    // PlaySounds sets this to 1 on each step off the throttle, so the idle fades out over the
    // first second on it.
    car.AudioFade -= Time::Delta();
    car.Idle_Sound->SetVolume(car.AudioFade);
    const bool straining = car.Brake || car.LostTraction;
    if (!HasOwnSounds(car)) {
        straining ? PlayStraining(car) : PlayDriving(car);
    } else if (car.Brake && IsInBeams(car)) {
        return PlayOwnTwoStep(car);
    } else {
        straining ? PlayOwnBurnout(car) : PlayOwnDriving(car);
        // In the beams the two-step may play on after the brake is released, and PlayOwnDriving
        // keeps the engine mute meanwhile. Stopping it here lets the engine fade in from the next
        // step.
        if (!IsInBeams(car)) car.TwoStep_Sound->Stop();
    }
    car.Decelerate_Sound->Stop();
}

void PlayNitrousPurgeSound(Vehicle& car) {
    car.NitrousPurge_Sound->SetVolume(0.225f);
    car.Purge ? Start(*car.NitrousPurge_Sound) : car.NitrousPurge_Sound->Stop();
}

/// In races, in the garage and on the part pages, but not on the other menus.
bool IsIdleHeard(const Vehicle& car) {
    const std::string& screen = Memory::GameScreen;
    return !car.FireBall && screen != DealershipPage::Categories &&
           (InRaceScene() || ContainsAny(screen, {"Garage", "Engine", "Chassis", "Paint", "BodyMenu", "Tune"}));
}

/// A mild engine's idle follows the throttle.
void PlayLowHorsepowerNaturallyAspiratedIdle(Vehicle& car) {
    if (car.hpnew >= 1000 || IsCentrifugal(car.PowerAdder())) return;
    Start(*car.Idle_Sound);
    car.Idle_Sound->pitch = RevPitch(car, 1);
    // On the throttle PlayOnThrottle sets the idle's volume anew right after this, so there the
    // pitch is what remains.
    FadeIn(*car.Idle_Sound);
}

}  // namespace

void SetUpSounds(Vehicle& car) {
    const Clips clips = ClipsOf(car);
    car.Idle_Sound = AddSource(car, clips.idle);
    car.Engine_Sound = AddSource(car, clips.engine);
    car.EngineBoost_Sound = AddSource(car, clips.boost);
    car.Burnout_Sound = AddSource(car, clips.burnout);
    car.Decelerate_Sound = AddSource(car, clips.decelerate);
    car.TwoStep_Sound = AddSource(car, clips.twoStep);
    car.NitrousPurge_Sound = AddSource(car, IsNitrous(car.PowerAdder()) ? "Nitrous_Purge" : "");
    car.Backfire_Sound = AddSource(car, "Backfire", false);
    car.Explode_Sound = AddSource(car, "Explode", false);
}

void PlaySounds(Vehicle& car) {
    if (!SoundIsOn()) return;
    PlayNitrousPurgeSound(car);
    PlayLowHorsepowerNaturallyAspiratedIdle(car);
    if (car.Throttle) return PlayOnThrottle(car);

    HasOwnSounds(car) ? PlayOwnLifted(car) : PlayLifted(car);
    car.AudioFade = 1;
    IsIdleHeard(car) ? Start(*car.Idle_Sound) : car.Idle_Sound->Stop();
}

void RestartEngineSound(Vehicle& car) {
    if (SoundIsOn() && car.Engine_Sound->IsPlaying()) car.Engine_Sound->Play();
}

void PlayUpshiftSound(Vehicle& car) {
    AudioSource& engine = *car.Engine_Sound;
    if (!HasOwnSounds(car)) return RestartEngineSound(car);
    if (!SoundIsOn() || !engine.IsPlaying()) return;
    engine.Stop();
    // For a clip of 16 seconds and 7000 rpm this is 16 - 9 = 7, the place where the sweep has
    // reached 7000. A longer clip shifts the place by its extra length.
    engine.SetSeconds(engine.clip->length - std::abs(car.EngineRPM / 1000 - SweepSeconds));
    if (!car.LostTraction) engine.Play();
}

void PlayAntiLagPops(Vehicle& car) {
    constexpr float PopAt = 1.5f;
    const int exhaust = car.Digit(Build::Exhaust);
    car.BackfireCounter += Time::Delta();
    // The first bang needs more than 1.5 seconds of calls. The counter then restarts between 1 and
    // 1.4, so the next ones follow after about 0.1 to 0.5 seconds.
    if (car.BackfireCounter <= PopAt || !IsTurbo(car.PowerAdder()) || (exhaust != 3 && exhaust != 4)) return;
    // The police car's pops run on the same clock, only at volume 0.
    car.Backfire_Sound->SetVolume(car.GetVehicleBodyId() == PoliceCar ? 0 : 1);
    if (SoundIsOn()) car.Backfire_Sound->Play();
    car.BackfireCounter = Random::Float(1, 1.4f);
}

}  // namespace kestrune
