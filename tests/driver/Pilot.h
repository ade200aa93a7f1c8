#pragma once

namespace kestrune {

class Driver;

/// Drives the player's car as a player would: by the keys on a desktop, and by two fingers on a phone.
class Pilot {
public:
    static constexpr double UsualReaction = 0.15;  ///< seconds

    explicit Pilot(Driver& driver) : driver_(driver) {}

    /// One whole run, from the burnout to the stop.
    void Pass(double reaction = UsualReaction);
    /// Presses the dashboard's back button and waits for the menu scene.
    void Leave();

    // The stages of a pass.
    void WaitForCar();
    void Burnout();
    /// Ends on the brake, in both beams.
    void Stage();
    /// Lets go of the brake so that the car leaves the beam about `reaction` seconds after the green.
    void Launch(double reaction);
    void RunToFinish();
    void Stop();

private:
    void Pedals(bool throttle, bool brake);
    void RollUntil(const char* what, bool& beam);

    Driver& driver_;
    bool throttle_ = false;
    bool brake_ = false;
};

}  // namespace kestrune
