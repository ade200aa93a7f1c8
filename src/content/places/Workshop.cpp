/*
 * Builds the garage room with its camera, lights and drawing backdrop under one root object.
 * AddWall turns an entry of the Walls table into a panel, a frame, one furniture mesh and banners.
 * They are children of a wall object in whose space x runs along the wall, y is the height above
 * the floor and -z points into the room. BuildWorkshop then hangs lamps on certain walls by index,
 * so the order of the table matters. While the scene runs, a CutAway for each wall compares the
 * camera's position with that space and shows or hides the wall.
 */
#include "content/places/Workshop.h"

#include <fmt/core.h>

#include "content/places/Artwork.h"
#include "content/places/Places.h"
#include "content/places/Scenery.h"
#include "content/places/WorkshopProps.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"

namespace kestrune {
namespace {

using namespace WorkshopProps;
using Artwork::WorkshopBay;
using Artwork::WorkshopLampHeight;

/// Low enough that the root of the tallest car comes to rest below y = 0.
constexpr float FloorHeight = -0.45f;
constexpr int Bays = 5;
// Both half the length of a wall and its distance from the centre, which makes the room square and
// lets the walls meet at the corners.
const float HalfRoom = Bays * WorkshopBay.x / 2;

constexpr float StartYaw = 310, StartPitch = 7, FieldOfView = 30;
constexpr Color Accent = Color::Hex(0xFF8C30);

/// The orbit is wider than the room. A wall and its furniture vanish while the camera is near or behind them.
class CutAway : public Component {
public:
    explicit CutAway(Object& wall) : wall_(&wall) {}

private:
    // The wall's local z points out of the room, so a camera more than 1.7 m inside it has a z
    // below -1.7 and the wall shows. Without a main camera the wall keeps its state.
    void OnLateFrame() override {
        constexpr float Clearance = 1.7f;
        if (const Handle<Camera> camera = Camera::Main())
            wall_->SetActive(wall_->PointToLocal(camera->Owner().Position()).z < -Clearance);
    }

    Handle<Object> wall_;
};

struct Furniture {
    float x;  ///< along the wall, to the right
    Sculpture (*sculpt)();
};

struct Wall {
    float turn;  ///< 0 is the wall at +z
    std::vector<Furniture> furniture;
    std::vector<std::pair<float, int>> banners;  ///< x, and which
};

// Binds the colour, because Furniture::sculpt takes a function without arguments. In here `Color`
// is the number and hides the type of that name.
template <std::uint32_t Color>
Sculpture DrumOf() {
    return Drum(Color);
}
// ChestOf<140, Red> is a chest 1.4 m high.
template <int Centimetres, std::uint32_t Color>
Sculpture ChestOf() {
    return ToolChest(1.15f, Centimetres / 100.f, Color);
}

constexpr std::uint32_t Blue = 0x204880, Red = 0x982018, Orange = 0xB05410;

// BuildWorkshop relies on this order: wall 0 has lockers below the sirens, wall 1 the welder at
// the welding light, and wall 2 the door between its lamps. Pieces may share an x if their heights
// differ, like the 95 cm chest and the trophy shelf 1.4 m up, both at 0.
const Wall Walls[] = {
    {0,
     {{-6.6f, TyreRack},
      {-4.3f, DrumOf<0x123A70>},
      {-3.62f, DrumOf<Orange>},
      {-2.4f, ChestOf<100, Blue>},
      {-0.2f, Shelves},
      {2.3f, Compressor},
      {4.4f, ChestOf<140, Red>},
      {6.6f, Lockers}},
     {{-3.4f, 4}, {3.4f, 0}}},
    {90,
     {{-6.8f, Shelves},
      {-3.6f, Welder},
      {0, ChestOf<95, Red>},
      {0, TrophyShelf},
      {3.4f, TyreRack},
      {6, DrumOf<Red>},
      {6.7f, DrumOf<0x28603C>}},
     {{-3.4f, 3}, {3.4f, 9}}},
    {180, {{-6.3f, Workbench}, {-3.4f, DrumOf<Orange>}, {0, RollerDoor}, {3.7f, Compressor}, {6.2f, Lockers}}, {}},
    {270,
     {{-6.6f, Lockers},
      {-4.2f, Welder},
      {-0.9f, Shelves},
      {1.5f, EngineStand},
      {3, ChestOf<95, Blue>},
      {4.25f, ChestOf<140, Blue>},
      {6.6f, Workbench}},
     {{0, 14}, {3.4f, 2}}},
};

// Centres the row on x = 0: of five bays, bay 0 lies two widths to the left and bay 2 in the
// middle.
float BayCenter(int bay) { return (bay - (Bays - 1) / 2.f) * WorkshopBay.x; }

MeshData WallPanel() {
    MeshData panel;
    // The picture's rectangle is Bays wide, so one panel repeats the picture once per bay.
    AddPanel(panel, {0, WorkshopBay.y / 2, 0}, {2 * HalfRoom, 0, 0}, {0, WorkshopBay.y, 0}, {0, 0, Bays, 1},
             {.emission = 0.8f});
    return panel;
}

Sculpture PillarsAndLamps() {
    Sculpture frame;
    const Vec3 step(WorkshopBay.x, 0, 0), lamp(BayCenter(0), WorkshopLampHeight, -0.12f);
    frame.Add(Box({-HalfRoom, WorkshopBay.y / 2, -0.08f}, {0.24f, WorkshopBay.y, 0.24f}).Repeated(Bays + 1, step),
              Surfaces::Dull(0x24282E));
    frame.Add(Box({0, 4.3f, -0.1f}, {2 * HalfRoom, 0.3f, 0.2f}), Surfaces::Dull(0x24282E));
    frame.Add(Box(lamp + Vec3(0, 0.06f, 0), {1.45f, 0.09f, 0.2f}).Repeated(Bays, step), Surfaces::Satin);
    frame.Add(Box(lamp, {1.35f, 0.06f, 0.14f}).Repeated(Bays, step), Lit(0xFFF8F0, 6));
    return frame;
}

Object& AddWall(Object& room, const Wall& plan) {
    // The wall is moved out along its direction and then turned by the same angle, which makes its
    // local +z point outwards, as CutAway expects.
    Object& wall = room.AddChild("Side", AroundAxis(Axis::Up, plan.turn) * Axis::Forward * HalfRoom);
    wall.SetLocalEuler({0, plan.turn, 0});
    // Sits on the room, because on the wall it would go inactive with it and could not bring it
    // back.
    room.Add<CutAway>(wall);
    Prop("Workshop Wall", WallPanel, Artwork::WorkshopWall()).Place(wall);
    Prop("Workshop Frame", PillarsAndLamps).Place(wall);
    for (int bay = 0; bay < Bays; ++bay)
        AddFlare(wall, "Glow", {BayCenter(bay), WorkshopLampHeight, -0.3f}, Color::Hex(0xFFF0DC), 0.34f, 0.55f)
            .stretch = 3.2f;

    // Merges the pieces into one mesh. `plan` is captured by reference, so it has to outlive the
    // prop, as the entries of Walls do.
    const auto furniture = [&plan] {
        Sculpture all;
        for (const auto& [x, sculpt] : plan.furniture)
            all.Add(sculpt().Each([x](const Shape& shape) { return shape.Moved({x, 0, 0}); }));
        // Darker towards the floor, as if it stood in its own shade.
        MeshData mesh = all.Bake(nullptr);
        // The factor is 0.35 at the floor, 0.6 at 0.6 m and 0.85 at 1.2 m.
        for (Vertex& vertex : mesh.vertices) vertex.occlusion = Lerp(0.35f, 0.85f, vertex.position.y / 1.2f);
        return mesh;
    };
    // Dimmed, so that the car is the brightest thing in the room.
    Prop(fmt::format("Furniture {}", plan.turn), furniture, {.shading = Shading::Solid, .color = Color::Grey(0.85f)})
        .Place(wall);

    const auto banners = [&plan] {
        MeshData mesh;
        for (const auto& [x, banner] : plan.banners)
            AddPanel(mesh, {x, 2.85f, -0.05f}, {2.8f, 0, 0}, {0, 0.4f, 0}, Artwork::Banners().Cell(banner),
                     {.color = Vec3(0.6f)});
        return mesh;
    };
    Prop(fmt::format("Workshop Banners {}", plan.turn), banners, Artwork::Banners().material).Place(wall);
    return wall;
}

Light& AddLamp(Object& parent, std::string name, Vec3 position, Color color, float glow) {
    Light& light = parent.AddChild(std::move(name), position).Add<Light>(color, 1, 3.5f);
    light.glow = glow;
    return light;
}

/// A police light bar that hangs on the wall as a keepsake.
void AddSirens(Object& wall, Vec3 position) {
    constexpr const char* Names[] = {"Blue1", "Blue2", "Red1", "Red2", "Blue3", "Blue4"};
    // Lamps 2 and 3 are the red pair, which has to agree with Names.
    const auto colorOf = [](int i) { return i / 2 == 1 ? 0xFF2018u : 0x2060FFu; };
    // Lenses and lights share these spots, 0.19 m apart from x = -0.475 to 0.475.
    const auto spotOf = [](int i) { return Vec3((i - 2.5f) * 0.19f, 0, -0.12f); };
    const auto bar = [=] {
        Sculpture lenses;
        lenses.Add(Box({0, -0.07f, -0.1f}, {1.2f, 0.04f, 0.2f}), Surfaces::Aluminum);
        for (int i = 0; i < 6; ++i)
            lenses.Add(Box(spotOf(i), {0.18f, 0.1f, 0.14f}, 0.03f), {Linear(colorOf(i)) * 0.3f, 0, 0.1f, 0.2f});
        return lenses;
    };
    Object& sirens = Prop("Sirens", bar, {.shading = Shading::Solid}).Place(wall, position);
    for (int i = 0; i < 6; ++i)
        AddLamp(sirens, Names[i], spotOf(i) - Axis::Forward * 0.1f, Color::Hex(colorOf(i)), 0.3f).SetEnabled(false);
}

/// The warning lamps beside the door: one blinks, and one turns.
void AddDoorLamps(Object& wall) {
    const auto beacon = [] {
        Sculpture dome;
        dome.Add(Turned({{0.09f, -0.1f}, {0.08f, 0.05f}, {0.05f, 0.1f}, {0, 0.11f}}, 10), Lit(0xB06008, 0.5f));
        dome.Add(Box({0, -0.12f, 0}, {0.2f, 0.04f, 0.2f}), Surfaces::Satin);
        return dome;
    };
    const Prop prop("Beacon", beacon, {.shading = Shading::Solid});
    AddFlare(prop.Place(wall, {-2.32f, 2.3f, -0.55f}), "FlashingLights", {}, Accent, 0.45f, 0).core = 0.12f;
    // The light hangs 0.1 m off the origin of an extra child, so turning that child about y sweeps
    // it round while the dome stands still.
    Object& turning = prop.Place(wall, {2.32f, 2.3f, -0.55f}).AddChild("SpinnigLightControler");
    AddLamp(turning, "Beam", {0, 0, -0.1f}, Accent, 0.3f);
}

/// Drawing paper behind the car, for the side view in which its balance is set.
void AddSetupBackdrop(Object& show) {
    const auto paper = [] {
        MeshData mesh;
        // The picture's rectangle has the panel's size in metres, here and below, so both show it
        // at one scale. They meet at floor level, y = 0.
        AddPanel(mesh, {3, 3, 0}, {0, 0, -24}, {0, 6, 0}, {0, 0, 24, 6}, {.emission = 1});
        AddPanel(mesh, {3, -1, 0}, {0, 0, -24}, {0, 2, 0}, {0, 0, 24, 2}, {.color = Vec3(0.3f), .emission = 1});
        return mesh;
    };
    const auto groundLine = [] {
        Sculpture line;
        line.Add(Box({2.9f, -0.01f, 0}, {0.02f, 0.02f, 24}), Lit(0xFF7A1A, 0.6f));
        return line;
    };
    Prop("Setup Backdrop", paper, Artwork::Blueprint()).Place(show);
    Prop("Setup Ground Line", groundLine).Place(show);
    show.SetActive(false);
}

}  // namespace

void BuildWorkshop(Object& root) {
    root.Add<Atmosphere>(Lighting{.haze = Vec3(0.0004f), .groundHeight = FloorHeight});
    root.AddChild("Spawn", {0, 1, 0}).SetLocalEuler({0, 180, 0});
    const Vec3 target = root.AddChild("OrbitTarget", {0, FloorHeight + 0.55f, 0}).Position();
    root.AddChild("GraphicsTarget", {0, FloorHeight + 0.1f, 0});
    const Quat view = FromEuler(StartPitch, StartYaw, 0);
    // Stepping back from the target against the view direction keeps the target in the centre of
    // the picture.
    Camera::CreateMain({target - view * Axis::Forward * GarageOrbit::Distance, view},
                       {.fieldOfView = FieldOfView, .farClip = 100});
    AddGround(root, {-30, -30, 60, 60}, FloorHeight);
    root.AddChild("GarageLight").AddChild("Softboxes", {0, 5, 0}).Add<Light>(Colors::White, 1, 10, Light::Kind::Key);
    AddSetupBackdrop(root.AddChild("ChassisSetupShow", {0, FloorHeight, 0}));

    // At floor height, like the backdrop's parent, so that their children measure y from the
    // floor.
    Object& room = root.AddChild("ChassisSetupHide", {0, FloorHeight, 0});
    const auto floor = [] { return Paved({-40, 40}, {-40, 40}, [](Vec2) { return Paving{}; }); };
    Prop("Workshop Floor", floor, {.shading = Shading::Floor, .color = Accent}).Place(room);
    std::vector<Object*> walls;
    for (const Wall& plan : Walls) walls.push_back(&AddWall(room, plan));
    AddLamp(*walls[1], "WeldingLights", {-3.3f, 1.25f, -0.56f}, Color::Hex(0x90C0FF), 0.16f);
    AddSirens(*walls[0], {6.6f, 2.05f, -0.25f});
    AddDoorLamps(*walls[2]);
}

}  // namespace kestrune
