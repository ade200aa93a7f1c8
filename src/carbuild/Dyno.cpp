/*
 * Computes horsepower, torque and rpm from the ten digits of an engine key. The gains of the nine
 * engine parts are added to the stock figures, and a power adder then scales the sum. OnFrame runs
 * this again whenever DynoID differs from the last key computed, so a page previews a part just by
 * writing DynoID. A change of screen puts the installed build's key back.
 */
#include "carbuild/Dyno.h"

#include <vector>

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace kestrune {
namespace {

constexpr DynoFigures StockEngine{250, 350, 5000};

/// What each part adds at level 1, 2, 3 and so on, in the order of the key.
constexpr DynoFigures Gains[Build::EngineParts.width][6] = {
    {{20, 10, 100}, {220, 210, 200}, {320, 285, 300}},  // block
    {{20, 10, 100}, {50, 30, 300}, {150, 80, 400}},     // crankshaft
    {{20, 10, 100}, {40, 15, 200}, {60, 35, 500}},      // connecting rods
    {{30, 10, 100}, {60, 20, 100}, {-20, -20, 300}},    // pistons
    {{30, 20, 100}, {80, 30, 200}, {-20, -20, 400}},    // valvetrain
    {{50, 20, 300}, {100, 25, 400}, {170, 40, 500}},    // cylinder heads
    {{20, 15, 100}, {50, 35, 200}, {100, 85, 400}},     // ignition
    {{50, 30, 100}, {100, 55, 300}, {200, 205, 500}, {250, 255, 700}, {250, 255, 700}, {100, 55, 200}},  // intake
    {{30, 15, 100}, {80, 40, 200}, {80, 40, 200}, {80, 40, 200}},                                        // exhaust
};

/// The factors give tens of horsepower and of ft-lb.
struct Boost {
    // Stock horsepower of 250 times 0.155 is 38.75, rounded to 39 and multiplied by 10: 390
    // horsepower.
    float horsepower;
    float torque;
    int rpm;
};

/// By Adder, from the nitrous plate on.
constexpr Boost Boosts[] = {
    {0.155f, 0.167f, 500},  {0.194f, 0.185f, 500},  {0.194f, 0.185f, 1000},
    {0.294f, 0.269f, 1000}, {0.21f, 0.215f, 1300},  {0.294f, 0.269f, 1300},
    {0.194f, 0.185f, 1000}, {0.294f, 0.269f, 1000}, {0.294f, 0.269f, 1000},
};

// The key is the engine part digits followed by the adder, so the adder's position equals the
// number of parts.
constexpr Field AdderInKey{.position = Build::EngineParts.width};

void TakeKeyFromCurrentCar() {
    // Without a car the key stays as it was.
    if (Build::HasCar(Memory::VehicleID)) Dyno::DynoID = EngineKey(Memory::VehicleID);
}

}  // namespace

std::string EngineKey(std::string_view build) {
    return std::string(Build::EngineParts.Text(build)).append(Build::PowerAdder.Text(build));
}

DynoFigures DynoOfKey(std::string_view engineKey) {
    DynoFigures sum = StockEngine;
    for (int part = 0; part < std::ssize(Gains); ++part) {
        const int level = Field{part}.Read(engineKey);
        // Level 0 adds nothing. Each row has six places and those not listed are zero, so level 5
        // of the block adds nothing either.
        if (level < 1 || level > std::ssize(Gains[part])) continue;
        const DynoFigures& gain = Gains[part][level - 1];
        sum = {sum.horsepower + gain.horsepower, sum.torque + gain.torque, sum.rpm + gain.rpm};
    }
    const int adder = AdderInKey.Read(engineKey);
    if (adder == 0) return sum;
    // Adder 0 has returned above, so digits 1 to 9 pick rows 0 to 8. A new adder needs its row
    // here.
    const Boost& boost = Boosts[adder - 1];
    return {10 * RoundToInt(sum.horsepower * boost.horsepower), 10 * RoundToInt(sum.torque * boost.torque),
            sum.rpm + boost.rpm};
}

int Dyno::RunDyno() {
    const DynoFigures figures = DynoOfKey(DynoID);
    tqnew = figures.torque;
    rpmnew = figures.rpm;
    return hpnew = figures.horsepower;
}

void Dyno::OnSwitchOn() { TakeKeyFromCurrentCar(); }

void Dyno::OnStart() { TakeKeyFromCurrentCar(); }

void Dyno::OnFrame() {
    const bool onEnginePage = Contains(Memory::GameScreen, "Engine");
    // The rest of this frame still runs. OnSwitchOn takes the key anew when the helper is enabled
    // again.
    if (!onEnginePage && !ContainsAny(Memory::GameSubScreen, {"Qualifying", "Race"})) SetEnabled(false);
    if (!Build::HasCar(Memory::VehicleID)) return;

    if (GameScreenOld != Memory::GameScreen) {
        GameScreenOld = Memory::GameScreen;
        TakeKeyFromCurrentCar();
    }
    if (DynoIDOld != DynoID) {
        DynoIDOld = DynoID;
        RunDyno();
    }
    // These figures come from the installed build, not from DynoID, so they hold still while a
    // preview changes the new ones. A build changed on another screen is picked up on the next
    // engine page.
    if (onEnginePage && VehicleIDOld != Memory::VehicleID) {
        VehicleIDOld = Memory::VehicleID;
        const DynoFigures installed = DynoOfBuild(Memory::VehicleID);
        hpold = installed.horsepower;
        tqold = installed.torque;
    }
}

}  // namespace kestrune
