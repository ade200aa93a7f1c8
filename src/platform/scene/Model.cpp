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

Handle<Object> Make(std::string_view path, Object* parent, const std::function<void(Object&)>& finish) {
    const auto model = Resources::Load<Model>(path);
    if (!model) return {};

    const std::string name(path.substr(path.rfind('/') + 1));
    Object& root = parent ? parent->AddChild(name) : Object::Create(name);
    World::Assemble([&] {
        model->build(root);
        for (const auto& [prefix, equip] : equipment)
            if (path.starts_with(prefix)) equip(root, path);
        finish(root);
    });
    return &root;
}

}  // namespace

Handle<Object> Instantiate(std::string_view path, const Pose& pose, const std::function<void(Object&)>& prepare) {
    return Make(path, nullptr, [&](Object& root) {
        root.SetPose(pose);
        if (prepare) prepare(root);
    });
}

Handle<Object> InstantiateBelow(Object& parent, std::string_view path) {
    return Make(path, &parent, [](Object&) {});
}

bool HasModel(std::string_view path) { return Resources::TryLoad<Model>(path) != nullptr; }

void EquipModels(std::string prefix, std::function<void(Object&, std::string_view)> equip) {
    equipment.push_back({std::move(prefix), std::move(equip)});
}

}  // namespace kestrune
