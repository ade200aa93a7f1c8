#include "race/scene/RacingInGame.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/drive/Driving.h"

// The computer's driver works the same controls as a player. Each stage sets the clock to a mark and waits from there.
namespace kestrune {
namespace {

using Stage = AutoPilotState::PilotStage;

constexpr float StagedMark = 20;  // it waits a second from here before it readies for the tree
constexpr float LaunchMark = 40;
constexpr float LiftOffZ = 435;

void Press(Vehicle& car, bool throttle, bool brake) {
    car.Throttle = throttle;
    car.Brake = brake;
}

void BrakeFor(Vehicle& car, Stage next, float mark) {
    car.Brake = true;
    car.AutoPilotStage = next;
    car.AutoPilotTime = mark;
}

/// On a strip the burnout ends in the box. On the street it runs through the beams, and the car then backs up.
void BurnOut(Vehicle& car) {
    const bool street = Scenes::Current() == SceneName::City;
    if (car.AutoPilotTime < 2) {
        car.Brake = true;
    } else if (car.AutoPilotTime < 3) {
        Press(car, true, true);
    } else if (car.Owner().Position().z < (street ? 17 : -15)) {
        Press(car, true, false);
    } else if (car.ForwardSpeed() > 1) {
        car.Throttle = false;
        BrakeFor(car, street ? Stage::Burnout : Stage::Return, 5);
    } else if (street && car.AutoPilotTime > 6) {
        car.Reverse = true;
        car.Brake = false;
        car.AutoPilotStage = Stage::Return;
    }
}

void Return(Vehicle& car) {
    if (car.ForwardSpeed() > 10) {
        car.Reverse = false;
    } else if (car.Owner().Position().z < -5) {
        car.Reverse = false;
        BrakeFor(car, Stage::Stop, 7);
    }
}

void Stop(Vehicle& car) {
    car.Gear = 1;
    car.Brake = car.AutoPilotTime < 8.6f || car.ForwardSpeed() >= 1;
    if (!car.Brake) car.AutoPilotStage = Stage::Creep;
}

/// Waits in the first beam for the other car, then bumps into the second.
void StageCar(Vehicle& car, const LaneRun& own, const LaneRun& other) {
    if (!own.preStaged) return;
    if (car.AutoPilotTime < 12) {
        car.Brake = true;
    } else if (!own.staged) {
        if ((other.preStaged || other.staged) && car.ForwardSpeed() < 1) {
            car.Brake = false;
        } else if (other.preStaged) {
            car.Brake = true;
        }
    } else if (car.AutoPilotTime <= StagedMark + 1) {
        // Held from the moment that the stage beam lights, also when the other car came so late that the clock is
        // already past the mark: else it would creep on, deep into the beams or through them.
        BrakeFor(car, Stage::Staging, std::max(car.AutoPilotTime, StagedMark));
    } else {
        BrakeFor(car, Stage::Launch, car.AutoPilotTime);
    }
}

void Launch(Vehicle& car, int phase) {
    if (phase == TreePhase::SportsmanStarted || phase == TreePhase::ProStarted) {
        car.TransBrake = true;
        Press(car, true, true);
        car.AutoPilotTime = (Memory::GameSubScreen == "QuickTournament" ? 39.8f : 38.85f) - Memory::ComputerLightAdjust;
    } else if (phase >= TreePhase::SecondAmber && car.AutoPilotTime > LaunchMark) {
        car.TransBrake = false;
        Press(car, true, false);
        car.AutoPilotStage = Stage::Run;
    }
}

bool ShouldShift(const Vehicle& car) {
    const auto& points = RacingInGame::ShiftRPM;
    return car.Gear >= 1 && car.Gear < std::ssize(points) && car.EngineRPM >= points[car.Gear - 1];
}

void Run(Vehicle& car) {
    if (ShouldShift(car)) {
        ++car.Gear;
    } else if (car.Owner().Position().z < LiftOffZ) {
        car.Throttle = true;
    } else {
        if (car.ShowChute) car.DeployChute = true;
        Press(car, false, true);
    }
}

/// While it waits in the beams, a nitrous car purges for two seconds out of four.
void PurgeNitrous(Vehicle& car) {
    if (car.AutoPilotStage != Stage::Staging) {
        car.Purge = false;
    } else if ((car.PurgeCount += Time::Delta()) > 4) {  // NOLINT(bugprone-assignment-in-if-condition): counts up
        car.Purge = false;
        car.PurgeCount = 0;
    } else if (car.PurgeCount > 2 && IsNitrous(car.PowerAdder()) && car.ForwardSpeed() < 5) {
        car.Purge = true;
    }
}

}  // namespace

void ComputerAI(Vehicle& car) {
    if (!car.IsComputer() || Memory::Replay) return;
    car.TireTemp = 110;
    car.DelayBox = 0;
    car.AutoPilotTime += Time::Delta();

    const LaneRun& own = RunOf(car.Lane);
    switch (car.AutoPilotStage) {
        case Stage::Burnout: BurnOut(car); break;
        case Stage::Return: Return(car); break;
        case Stage::Stop: Stop(car); break;
        case Stage::Creep:
            if (own.preStaged) BrakeFor(car, Stage::Staging, 10);
            break;
        case Stage::Staging: StageCar(car, own, RunOf(Opposite(car.Lane))); break;
        case Stage::Launch: Launch(car, own.phase); break;
        case Stage::Run: Run(car); break;
    }
    PurgeNitrous(car);
}

}  // namespace kestrune
