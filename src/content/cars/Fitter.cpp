/*
 * Places a recipe's meshes, anchors and texts under a model's root object. The constructor and
 * `StandAt` set where the car lies within the model, and the adding methods copy that placement
 * into each object, so both have to be settled before anything is added.
 */
#include "content/cars/Fitter.h"

#include "content/cars/body/Measures.h"
#include "platform/render/Renderer.h"

namespace kestrune::Cars {

Fitter::Fitter(Object& root, const BodySpec& body, std::string name, Facing facing)
    : root(root), body(body), name_(std::move(name)) {
    if (facing == Facing::Turned) carInModel_.rotation = FromEuler(0, 180, 0);
}

void Fitter::StandAt(Vec3 anchor) {
    // Turning the negated anchor brings the anchor itself to the model's origin. With a turned
    // model and an anchor at (0, 1, 2) in the car, the position is (0, -1, 2), which cancels the
    // turned anchor (0, 1, -2).
    carInModel_.position = carInModel_.rotation * -Vec3(DrawingToCar(body) * Vec4(anchor, 1));
}

std::vector<Object*> Fitter::AddMeshes(const std::vector<Finish>& finishes, Shaper shaper,
                                       std::string_view piece) const {
    std::vector<Object*> objects;
    for (const MeshRef& mesh : MeshesOf(body, name_ + std::string(piece), finishes, std::move(shaper))) {
        // The count of objects so far serves as the index, so the meshes must come one for each
        // finish and in the same order.
        const FinishLook& look = LookOf(finishes[objects.size()]);
        Object& object = root.AddChild(look.objectName, carInModel_.position);
        object.SetLocalRotation(carInModel_.rotation);
        object.tag = look.tag;
        object.Add<Renderer>(mesh, look.material);
        objects.push_back(&object);
    }
    return objects;
}

Object& Fitter::AddAnchor(Object& parent, std::string name, Vec3 position, Vec3 direction) const {
    const Mat4 toCar = DrawingToCar(body);
    Object& anchor =
        parent.AddChild(std::move(name), carInModel_.position + carInModel_.rotation * Vec3(toCar * Vec4(position, 1)));
    // The 0 leaves the drawing's offset out, since a direction may only be turned and scaled.
    anchor.SetLocalRotation(carInModel_.rotation * LookRotation(toCar * Vec4(direction, 0)));
    return anchor;
}

Text3D& Fitter::AddText(Object& parent, std::string name, const SurfacePoint& place, const Lettering& lettering) const {
    return AddAnchor(parent, std::move(name), place.position, -place.normal).Add<Text3D>("", lettering);
}

Recipe MeshRecipe(Fitter::Facing facing, std::vector<Finish> finishes, Shaper shaper) {
    return {facing, [finishes = std::move(finishes), shaper = std::move(shaper)](Fitter& fitter) {
                fitter.AddMeshes(finishes, shaper);
            }};
}

}  // namespace kestrune::Cars
