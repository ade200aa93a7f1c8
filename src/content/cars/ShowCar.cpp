/*
 * Assembles a car under one scene object from a base model, wheels and parts, then paints it. The
 * base comes first because FitWheels looks up the "Wheels" object and dereferences it unchecked.
 * Painting comes last, since it reaches only the renderers that exist by then. Parts and wheels go
 * through Fit, which passes over a model that fails to load.
 */
#include "content/cars/ShowCar.h"

#include <fmt/format.h>

#include "content/cars/CarModels.h"
#include "content/cars/body/BodySpec.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

void Fit(Object& parent, const std::string& path, bool turned) {
    const auto model = Resources::TryLoad<Model>(path);
    if (!model) return;
    Object& part = parent.AddChild(path);
    part.SetLocalEuler({0, turned ? 180 : 0, 0});
    model->build(part);
}

void FitWheels(const ShowCar& car, Object& root) {
    for (Object* anchor : root.Find("Wheels")->Children()) {
        const bool isRear = anchor->name.starts_with("VisualRear"), isRight = anchor->name.ends_with("Right");
        // Index 0 is the front, 1 the rear. The scale leaves x alone, so a wheelScale of 1.2 makes
        // a wheel taller but no wider.
        anchor->SetLocalPosition(anchor->LocalPosition() + Vec3(0, car.wheelLift[isRear], 0));
        anchor->SetLocalScale({1, car.wheelScale[isRear], car.wheelScale[isRear]});
        Fit(*anchor, fmt::format("Wheels/Wheels{}{:02}", isRear ? "Rear" : "Front", car.wheelId), isRight);
        if (isRear && (car.wheelId < 30 || car.wheelId == 39)) Fit(*anchor, "Wheels/TiresSlicks", isRight);
    }
}

}  // namespace

void ShowCar::Build(Object& root) const {
    const Cars::BodySpec& body = Cars::LoadBody(bodyId);
    const std::string folder = CarFolder(bodyId);
    Resources::Load<Model>(folder + (body.models.contains("BaseLow") ? "BaseLow" : "standard_bars"))->build(root);
    FitWheels(*this, root);

    std::vector<std::string> fitted = parts;
    // A named part counts only if the folder has it: with "Hood9" named but absent, the usual hood
    // is still added.
    const auto unlessNamed = [&](std::string_view family, std::string usual) {
        const auto isOfFamily = [&](const std::string& part) {
            return part.starts_with(family) && HasModel(folder + part);
        };
        if (std::ranges::none_of(parts, isOfFamily)) fitted.push_back(std::move(usual));
    };
    const auto needsOpenBay = [](const std::string& part) { return part.find("Full") != std::string::npos; };
    unlessNamed("Hood", std::ranges::any_of(parts, needsOpenBay) ? "Hood0" : "Hood1");
    unlessNamed("Engine", "Engine07Roots");
    if (body.open) unlessNamed("Headers", "Headers2");
    fitted.insert(fitted.end(), {"Dashboard", "Cage"});
    for (const std::string& part : fitted) Fit(root, folder + part, IsFittedTurned(bodyId, part));
    for (const std::string& path : CarModelPaths(bodyId)) {
        if (path.ends_with("_Default")) Fit(root, path, false);
    }

    // Stripes keep the material that they were built with, while a helmet takes the paint but not
    // the top layer.
    for (const Handle<Renderer>& renderer : root.GetAllBelow<Renderer>()) {
        const std::string& tag = renderer->Owner().tag;
        if (tag == "Stripes") continue;
        renderer->material.bodyColor = paint;
        if (!topLayer.empty() && tag != "Helmet")
            renderer->material.layers[1] = {Resources::TryLoad<Texture>(topLayer), layerTint};
    }
}

}  // namespace kestrune
