// Wheelie bars and parachutes. Both are fitted turned round, so +z points away from the car's tail.
#include "content/parts/TailGear.h"

#include "content/mesh/Sculpture.h"
#include "content/mesh/Solids.h"
#include "content/parts/WheelSizes.h"
#include "platform/base/Strings.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

// The tubes are laid out for the +x side and BothSides mirrors them, so the half cross bars that
// end at x = 0 meet their twins there. The hub's z is WheelieRoller's negated, -2.2 to 2.2,
// because the part is fitted turned round.
Sculpture Bars(bool single, bool dragster) {
    // For a lone roller the frames close in to 3 cm from the middle. For a pair they keep 0.8 of
    // the root's spread, so 0.3 gives 0.24.
    const float root = dragster ? 0.16f : 0.3f, tip = single ? 0.03f : root * 0.8f;
    const Vec3 hub(tip, WheelSizes::WheelieRoller.y, -WheelSizes::WheelieRoller.z);
    const Vec3 upper(root, 0.05f, 0.1f), lower(root, -0.2f, 0.1f);
    const auto tube = [](Vec3 from, Vec3 to) { return Tube({from, to}, 0.016f, {.sides = 6, .capped = false}); };
    const Vec3 brace = glm::mix(lower, hub, 0.45f), strut = glm::mix(upper, hub, 0.45f);
    const Shape side = tube(upper, hub) + tube(lower, hub) + tube(brace, strut) + tube(brace, {0, brace.y, brace.z}) +
                       tube(hub, {0, hub.y, hub.z});
    // A lone roller is centred on x = 0 and must not be mirrored below, since its copy would lie
    // exactly on it. Those of a pair sit 3.5 cm outboard of the frames.
    const Vec3 roller = single ? Vec3(0, hub.y, hub.z) : hub + Axis::Right * 0.035f;
    const Shape wheel =
        Cylinder(roller - Axis::Right * 0.022f, roller + Axis::Right * 0.022f, WheelSizes::WheelieRollerRadius, 12);
    Sculpture bars;
    bars.Add(side.BothSides(), Surfaces::Chrome);
    bars.Add(single ? wheel : wheel.BothSides(), Surfaces::Rubber);
    return bars;
}

// A "2" in the path selects the lone roller, and the ending "FED" the narrower frame.
std::shared_ptr<Model> MakeBars(std::string_view path) {
    const MeshRef mesh =
        SculptedMesh(std::string(path), std::bind_front(Bars, Contains(path, "2"), path.ends_with("FED")), 0);
    return std::make_shared<Model>(Model{[mesh](Object& root) { root.Add<Renderer>(mesh); }});
}

// The dome, the spacing of a dual pair and the cord ends all derive from this, so they move
// together when it changes.
constexpr float CanopyRadius = 0.95f;

Sculpture Packs(bool dual, bool dragster) {
    // With two packs this is the +x one. Packs are 0.22 wide, so 0.14 leaves 3 cm between a pack
    // and the middle, and 0.115 leaves 5 mm.
    const Vec3 centre(dual ? (dragster ? 0.115f : 0.14f) : 0, 0, 0.08f);
    const auto placed = [dual](const Shape& shape) { return dual ? shape.BothSides() : shape; };
    Sculpture packs;
    packs.Add(placed(Box(centre, {0.22f, 0.22f, 0.16f}, 0.04f)), Surfaces::Dull(0x1A1C22));
    // The straps are two crossed boxes 6 mm larger than the pack, so they stand 3 mm proud of its
    // faces.
    packs.Add(placed(Box(centre, {0.035f, 0.226f, 0.166f}) + Box(centre, {0.226f, 0.035f, 0.166f})),
              Surfaces::Dull(0xFF7A1A));
    return packs;
}

/// Its mouth is at z = 0. The gores alternate in colour.
Sculpture Canopies(bool dual) {
    const Outline dome{{CanopyRadius, 0}, {CanopyRadius * 0.95f, 0.35f}, {CanopyRadius * 0.62f, 0.7f}, {0.08f, 0.86f}};
    Sculpture canopies;
    for (const int odd : {0, 1}) {
        // Each colour is a 45 degree wedge repeated four times; turning the odd one by 45 fills
        // the gaps. The dome is an open shell, so it needs both faces.
        const Shape gores = Lathe(dome, 3, 0, 45).TwoFaced().TurnedZ(odd ? 45 : 0).AroundZ(4);
        // Moving the dome out by its own radius makes the two mouths touch at x = 0.
        canopies.Add(dual ? gores.Moved({CanopyRadius, 0, 0}).BothSides() : gores,
                     Surfaces::Dull(odd ? 0xFF7A1A : 0xF2F4F7));
    }
    return canopies;
}

// The clips drive the child named "Canopy", so that name must match the one in MakeChute. Deploy
// ends on the open key, and Out and Drop start from that same key moved to second 0, so the canopy
// does not jump between them.
std::vector<AnimationClip> ChuteClips() {
    using Key = AnimationClip::Key;
    const auto at = [](Key key, float seconds) {
        key.seconds = seconds;
        return key;
    };
    const Key packed{0, {0, 0, 0.08f}, {}, Vec3(0.001f)}, streaming{0.25f, {0, 0.5f, 4}, {}, {0.15f, 0.15f, 1.4f}};
    const Key open{0.5f, {0, 0.7f, 5.5f}}, swung{0.45f, {0.2f, 0.9f, 5.45f}, {0, 0, 12}, {0.95f, 0.95f, 1.08f}};
    const Key fallen{1.6f, {0, -0.75f, 5}, {}, {0.6f, 0.06f, 1}};
    const auto clip = [](std::string name, std::vector<Key> keys) {
        return AnimationClip{std::move(name), {{"Canopy", std::move(keys)}}};
    };
    return {clip("Garage", {packed}), clip("Track", {packed}), clip("Deploy", {packed, streaming, open}),
            clip("Out", {at(open, 0), swung}), clip("Drop", {at(open, 0), fallen})};
}

std::shared_ptr<Model> MakeChute(std::string_view path) {
    const bool dual = Contains(path, "Dual");
    const MeshRef packs = SculptedMesh(std::string(path), std::bind_front(Packs, dual, path.ends_with("FED")), 0);
    const MeshRef canopies = SculptedMesh(std::string(path), std::bind_front(Canopies, dual), 0);
    const MeshRef flag = SculptedMesh(
        "HideFlag",
        [] {
            Sculpture safetyFlag;
            safetyFlag.Add(Box({0.03f, -0.13f, 0.17f}, {0.04f, 0.24f, 0.004f}), Surfaces::Dull(0xE01810));
            return safetyFlag;
        },
        0);
    return std::make_shared<Model>(Model{[=](Object& root) {
        root.Add<Renderer>(packs);
        root.AddChild("HideFlag").Add<Renderer>(flag);
        root.AddChild("CordAnchor").SetLocalPosition({0, 0, 0.08f});
        Object& canopy = root.AddChild("Canopy");
        canopy.Add<Renderer>(canopies);
        // The outermost point of the mouth: a dual dome is centred one radius out and reaches one
        // more, 1.9 in all.
        const float reach = dual ? 2 * CanopyRadius : CanopyRadius;
        canopy.AddChild("Cord0").SetLocalPosition({0, -0.3f, -2.4f});
        canopy.AddChild("Cord1").SetLocalPosition({reach, 0, 0});
        canopy.AddChild("Cord2").SetLocalPosition({-reach, 0, 0});
        // For a dual pair this is the point where the mouths touch, for a single one the bottom of
        // the rim.
        canopy.AddChild("Cord3").SetLocalPosition({0, dual ? 0 : -CanopyRadius, 0});
        // The same scale as the packed key, so the canopy is already tiny before a clip has set
        // it.
        canopy.SetLocalScale(Vec3(0.001f));
        root.Add<Animator>(ChuteClips());
    }});
}

}  // namespace

void RegisterTailGear() {
    // A std::string, so that adding it to the literals below joins text. MakeBars and MakeChute
    // read the suffix back from the path.
    for (const std::string form : {"", "FED"}) {
        for (const char* bars : {"Vehicles/Wheelie1", "Vehicles/Wheelie2"})
            Resources::Register<Model>(bars + form, MakeBars);
        for (const char* chute : {"Vehicles/ChuteSingle", "Vehicles/ChuteDual"})
            Resources::Register<Model>(chute + form, MakeChute);
    }
}

}  // namespace kestrune
