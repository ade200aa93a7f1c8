/*
 * Makes object trees from Model resources: the model builds the tree, then the registered
 * equipment and the caller's own preparation are applied, all within one World::Assemble.
 */
#include "platform/scene/Model.h"

#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

struct Equipment {
    std::string prefix;
    std::function<void(Object&, std::string_view)> equip;
};

std::vector<Equipment> equipment;

}  // namespace

Handle<Object> Instantiate(std::string_view path, const Pose& pose, const std::function<void(Object&)>& prepare) {
    const auto model = Resources::Load<Model>(path);
    if (!model) return {};

    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    Object& root = Object::Create(std::string(path.substr(path.rfind('/') + 1)));
    World::Assemble([&] {
        model->build(root);
        // Each matching prefix applies, in order of registration, not just the first.
        for (const auto& [prefix, equip] : equipment)
            if (path.starts_with(prefix)) equip(root, path);
        // Set after building and equipping, which work at the origin; prepare already sees the
        // final pose.
        root.SetPose(pose);
        if (prepare) prepare(root);
    });
    return &root;
}

bool HasModel(std::string_view path) { return Resources::TryLoad<Model>(path) != nullptr; }

void EquipModels(std::string prefix, std::function<void(Object&, std::string_view)> equip) {
    equipment.push_back({std::move(prefix), std::move(equip)});
}

}  // namespace kestrune
