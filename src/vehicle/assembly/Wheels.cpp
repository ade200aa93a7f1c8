/*
 * Fits rims, tyres and wheel physics to a car from the digits of its build. InstallWheels reads
 * the wheel and tyre ids, then FitCorner hangs the models on each corner, scales them and sets the
 * position and radius of the matching RaycastWheel. The tables tie the look to the physics, so a
 * change of scale there usually needs a change of radius too. FindFittings must have filled the
 * corners first.
 */
#include <optional>

#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "platform/physics/RaycastWheel.h"
#include "vehicle/Previews.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

// A big wheel takes its scale and inset from this tyre entry, but FitCorner gives it
// BigWheelRadius in place of the entry's radius.
constexpr int BigWheelTire = 2;
constexpr float BigWheelRadius = 0.48f;
constexpr int LegacyWheel = 1;

struct Tire {
    float width = 1, height = 1;  ///< scales of the models
    float radius = 0;             ///< m
    float inset = 0;              ///< m towards the car's middle
};

struct FrontTire {
    Tire tire;
    std::optional<float> probeScale;  ///< a smaller tyre leaves the beam sooner
};

constexpr std::array<FrontTire, 7> FrontTires{{
    {{1, 1, 0.37f}, 1},
    {{1, 0.98f, 0.36f}, 0.8f},
    {{1, 0.96f, 0.35f}, 0.7f},
    {{1, 0.94f, 0.34f}, 0.6f},
    {{1, 0.92f, 0.33f}, 0.5f},
    {{1, 0.9f, 0.32f}, 0.42f},
    {{1, 1, 0.32f}, std::nullopt},  // any other digit
}};

constexpr std::array<Tire, 10> RearTires{{
    {0.9f, 0.9f, 0.41f, -0.01f},
    {0.9f, 0.9f, 0.41f, -0.01f},
    {0.95f, 0.95f, 0.425f, 0.01f},
    {1.05f, 1.02f, 0.45f, 0.05f},
    {0.95f, 0.92f, 0.425f, -0.02f},
    {0.98f, 1, 0.44f, 0.02f},
    {1, 1, 0.44f, 0.01f},
    {1, 1.03f, 0.465f, 0.03f},
    {1.28f, 1.03f, 0.465f, 0.14f},
    {1.4f, 1.05f, 0.48f, 0.2f},
}};

// The three largest slicks grow on a body with no fenders in the way.
constexpr int FirstLargeSlick = 7;
// Indexed by tyre id minus 7, as is the next table, so the entries stand for ids 7, 8 and 9.
constexpr std::array<Tire, 3> RoadsterSlicks{
    {{1, 1.05f, 0.485f, 0.03f}, {1.28f, 1.05f, 0.485f, 0.14f}, {1.4f, 1.08f, 0.5f, 0.2f}}};
constexpr std::array<Tire, 3> OpenBodySlicks{
    {{1.15f, 1.08f, 0.505f, 0.03f}, {1.4f, 1.08f, 0.505f, 0.14f}, {1.5f, 1.1f, 0.52f, 0.2f}}};
constexpr Tire WidestSlickOfBody90{1.28f, 1.03f, 0.48f, 0.14f};

/// N at full compression, by the shocks.
constexpr std::array<float, 7> SpringForces{22000, 22000, 33000, 44000, 22000, 33000, 44000};

const FrontTire& FrontTireOf(const Vehicle& car) {
    // Ids from 6 up share the last entry, so an 8 gives a radius of 0.32 m and no probe scale.
    return FrontTires[std::min<size_t>(car.FrontTireID, FrontTires.size() - 1)];
}

Tire RearTireOf(const Vehicle& car) {
    const int id = car.RearTireID;
    // This test must come first, or the general tables would answer for body 90 as well.
    if (id == 9 && car.GetVehicleBodyId() == 90) return WidestSlickOfBody90;
    if (id < FirstLargeSlick || HasDoors(car)) return RearTires[id];
    // For id 8 the index is 1: the radius is 0.485 m on the roadster and 0.505 m on an open body,
    // against 0.465 m with doors.
    return (HasEngineBay(car) ? RoadsterSlicks : OpenBodySlicks)[id - FirstLargeSlick];
}

// Ids 24 to 29 and those above 41 have no model here and fall back to wheel 0.
int KnownWheel(int id) { return id <= 23 || (id >= 30 && id <= 41) ? id : 0; }
bool IsWithdrawn(int wheel) { return wheel >= 7 && wheel <= 9; }

// The front wheel 22 of an open body is settled before the swap for old devices, so it keeps its
// own model even in a race. Wheel 31 at the rear right gives "Wheels/WheelsRear31_reversed", while
// wheel 5 is padded to "05".
std::string RimPath(const Vehicle& car, const Corner& corner, int wheel) {
    if (corner.front && wheel == 22 && !HasEngineBay(car)) return "Wheels/WheelsFront22Dragster";
    if (InRaceScene() && Memory::IsOldAndroid) wheel = LegacyWheel;
    const bool directional = wheel == 31 || wheel == 38 || wheel == 40;
    return fmt::format("Wheels/Wheels{}{:02}{}", corner.front ? "Front" : "Rear", wheel,
                       directional && !corner.left ? "_reversed" : "");
}

const char* TirePath(int tire) {
    return tire == 0 ? "Wheels/TiresStock" : tire <= 3 ? "Wheels/TiresRadial" : "Wheels/TiresSlicks";
}

/// A lower wheel lifts the body.
float RideHeightShift(int rideHeight, bool front) {
    constexpr int Gasser = 1, Slammed = 2;
    if (rideHeight == Gasser) return front ? -0.2f : -0.1f;
    return rideHeight == Slammed ? 0.1f : 0;
}

/// The models are made for the left side. Front wheels, big wheels and touring wheels bring their own tyre.
void FitModels(const Vehicle& car, Corner& corner, int wheel) {
    const auto attach = [&](std::string_view path, std::string_view kind) {
        const std::string name = fmt::format("{}{}{}", kind, corner.front ? "front" : "rear", corner.left ? 'L' : 'R');
        return Attach(*corner.anchor, path, name, corner.anchor->WorldPose(),
                      corner.left ? Facing::Straight : Facing::Turned);
    };
    Remove(corner.rim);
    Remove(corner.tire);
    // The scale of an earlier fitting is taken off before new models are hung on the anchor.
    // FitCorner puts the new scale on afterwards.
    corner.anchor->SetLocalScale(Vec3(1));
    corner.rim = attach(RimPath(car, corner, wheel), "wheel");
    if (!corner.front && !Memory::IsBigWheel(wheel) && !Memory::IsProTouring(wheel))
        corner.tire = attach(TirePath(car.RearTireID), "tire");
}

void FitCorner(const Vehicle& car, Corner& corner, int wheel) {
    FitModels(car, corner, wheel);
    const Tire tire = corner.front ? FrontTireOf(car).tire : RearTireOf(car);
    corner.anchor->SetLocalScale({tire.width, tire.height, tire.height});

    // The inset changes sign with the side, so 0.2 moves the left wheel by +0.2 and the right one
    // by -0.2, both towards the middle.
    const Vec3 shift(corner.left ? tire.inset : -tire.inset,
                     RideHeightShift(car.Digit(Build::RideHeight), corner.front), 0);
    // Counting from the stock position keeps repeated fittings from adding up.
    corner.wheel->Owner().SetLocalPosition(corner.stockPosition + shift);
    corner.wheel->radius = Memory::IsBigWheel(wheel) ? BigWheelRadius : tire.radius;
}

}  // namespace

void Vehicle::InstallWheels() {
    // On the tyre screen the build under preview supplies the wheels and tyres. The ride height
    // and shocks still come from the car's own digits.
    const std::string& source = Memory::GameScreen == "ChassisTires" ? ChassisPreview::VehicleID : VehicleID;
    int front = KnownWheel(Build::FrontWheel.Read(source));
    int rear = KnownWheel(Build::RearWheel.Read(source));
    FrontTireID = Memory::IsBigWheel(front) ? BigWheelTire : Build::FrontTire.Read(source);
    RearTireID = Memory::IsBigWheel(rear) ? BigWheelTire : Build::RearTire.Read(source);
    // One withdrawn wheel resets both axles, so the car does not end up with a mixed pair.
    if (IsWithdrawn(front) || IsWithdrawn(rear)) front = rear = 0;

    for (Corner& corner : corners) FitCorner(*this, corner, corner.front ? front : rear);
    const std::optional<float> probeScale = FrontTireOf(*this).probeScale;
    // With no probe scale the stage object keeps the size it has.
    if (Stage && probeScale && VehicleID == Memory::VehicleID) Stage->SetLocalScale(Vec3(*probeScale));
    // A digit above 6 leaves the spring forces alone.
    if (const int shocks = Digit(Build::RearShocks); shocks < std::ssize(SpringForces)) {
        for (const Handle<RaycastWheel>& wheel : wcs) wheel->springForce = SpringForces[shocks];
    }
    if (IsOneOf(Memory::GameScreen, {"PaintBody", "WindowSticker"})) {
        const Vec3 at = Owner().Position();
        Owner().SetPose({{at.x, 1, at.z}, FromEuler(0, 180, 0)});
    }
    Repaint(*this);
}

}  // namespace kestrune
