/*
 * Holds the shared tools for hanging models on a car, finding them again and taking them off. Fit
 * and FitAt both end in Attach, which makes the model at a world pose and puts it below the given
 * parent. FindFittings fills the car's handles from its body model, so it has to run before code
 * that uses corners, lamps or anchors.
 */
#include "vehicle/assembly/Parts.h"

#include "core/Memory.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkidMarker.h"
#include "platform/scene/Model.h"
#include "shop/body/ResourceFiles.h"
#include "shop/paint/PaintCar.h"
#include "vehicle/CarResources.h"

namespace kestrune {
namespace {

Handle<Renderer> RendererNamed(const Object& body, std::string_view name) {
    const Handle<Object> object = body.FindBelow(name);
    return object ? object->GetBelow<Renderer>() : nullptr;
}

// Builds names such as "FrontLeft" for the wheel mount and "Wheels/VisualFrontLeft" for the anchor
// of its models. The mount is used without a test, so a body model must have all four. The stock
// position has to be read before InstallWheels moves the mount, since later shifts are counted
// from it.
Corner FindCorner(const Object& body, bool front, bool left) {
    const std::string name = std::string(front ? "Front" : "Rear") + (left ? "Left" : "Right");
    const Object& mount = *body.FindBelow(name);
    return {.front = front,
            .left = left,
            .wheel = mount.Get<RaycastWheel>(),
            .anchor = body.Find("Wheels/Visual" + name),
            .stockPosition = mount.LocalPosition()};
}

}  // namespace

Handle<Object> Attach(Object& parent, std::string_view path, std::string name, const Pose& pose, Facing facing) {
    if (!LoadForCar<Model>(path)) return {};
    // Multiplied on the right, the half turn is about the part's own vertical axis, so it also
    // holds for a tilted anchor.
    const Quat turn = FromEuler(0, facing == Facing::Turned ? 180 : 0, 0);
    return Instantiate(path, {pose.position, pose.rotation * turn}, [&](Object& part) {
        part.name = std::move(name);
        part.SetParent(&parent);
    });
}

Handle<Object> FitAt(Vehicle& car, const Handle<Object>& anchor, std::string_view path, std::string name,
                     Facing facing) {
    // The anchor gives the pose only. The part hangs below the car itself, so it does not follow
    // an anchor that moves later.
    return anchor ? Attach(car.Owner(), path, std::move(name), anchor->WorldPose(), facing) : nullptr;
}

Handle<Object> Fit(Vehicle& car, const PartModel& model, std::string name) {
    if (model.name.empty()) return {};
    // The car's own object serves as the anchor, which puts the model at the car's origin.
    return FitAt(car, &car.Owner(), BodyFolder(car.GetVehicleBodyId()) + model.name, std::move(name), model.facing);
}

void Remove(Handle<Object>& part) {
    if (!part) return;
    part->SetActive(false);
    part->SetParent({});  // or a search below the car would find it until the frame ends
    // The exchange empties the caller's handle before the object is destroyed, so a second call on
    // the same handle does nothing.
    std::exchange(part, {})->Destroy();
}

std::vector<Handle<Object>> FindTagged(Vehicle& car, std::string_view tag) {
    // Matches are collected first, so a caller can detach them without changing the tree during
    // the walk.
    std::vector<Handle<Object>> tagged;
    car.Owner().Walk([&](Object& object) {
        if (object.tag == tag) tagged.push_back(&object);
    });
    return tagged;
}

void RemoveTagged(Vehicle& car, std::string_view tag) {
    for (Handle<Object>& part : FindTagged(car, tag)) Remove(part);
}

bool HasDoors(const Vehicle& car) {
    return Memory::IsSteelBody(car.GetVehicleBodyId()) || Memory::IsProMod(car.GetVehicleBodyId());
}

bool HasEngineBay(const Vehicle& car) { return HasDoors(car) || Memory::IsRoadster(car.GetVehicleBodyId()); }

int TextureOf(const Paint::Layer& layer, const Vehicle& car) {
    return TextureOf(layer, car.PaintID, car.VehicleExtendedID);
}

bool WearsStripes(const Vehicle& car) {
    // Lettering2 goes in before Lettering1, as in the call to HasTop.
    return Memory::HasRS(car.GetVehicleBodyId(), TextureOf(Paint::Lettering2, car), TextureOf(Paint::Lettering1, car));
}

void Repaint(Vehicle& car) { car.Owner().Get<PaintCar>()->Paint(); }

void FindFittings(Vehicle& car) {
    const Object& body = car.Owner();
    car.corners = {FindCorner(body, true, true), FindCorner(body, true, false), FindCorner(body, false, true),
                   FindCorner(body, false, false)};
    car.wcs = body.GetAllBelow<RaycastWheel>();
    car.TireSmoke = body.GetBelow<Particles>();
    car.m_WheelEffects = body.GetAllBelow<SkidMarker>();
    car.hLights = RendererNamed(body, "hLights");
    car.brakeLamps = RendererNamed(body, "BrakeLamps");
    car.reverseLamps = RendererNamed(body, "ReverseLamps");

    const std::pair<Handle<Object>&, std::string_view> named[]{
        {car.WheelieBar, "WheelieBar"},
        {car.Stage, "Stage"},
        {car.ChuteLocation, "ChuteLocation"},
        {car.WheelieLocation, "WheelieLocation"},
        {car.NitrousLeftLocation, "NitrousLeftLocation"},
        {car.NitrousRightLocation, "NitrousRightLocation"},
        {car.AccessoryParent, "AccessoryParent"},
        {car.WindowStickers, "WindowStickers"},
        {car.WindowStickersPro, "Window Lettering"},
        {car.go_vinyltop, "go_vinyltop"},
        {car.BrakeLights, "BrakeLights"},
    };
    // The pairs hold references to the car's fields, so this assignment fills the car even though
    // the pair is const.
    for (const auto& [field, name] : named) field = body.FindBelow(name);
    if (car.WheelieBar) car.wheelieBarStock = car.WheelieBar->LocalPosition();

    for (const Lane side : BothLanes) {
        int number = 0;
        for (Handle<Object>& tip : car.FireLocations[side]) {
            // The name is made of the lane's first letter and a number that starts at 1 for each
            // side: for the letter L the second tip is "FireL2Location".
            tip = body.FindBelow(fmt::format("Fire{}{}Location", NameOf(side).front(), ++number));
        }
    }
}

}  // namespace kestrune
