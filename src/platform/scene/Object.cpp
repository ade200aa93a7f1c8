/*
 * Maintains the tree of objects and their poses. World takes ownership through Adopt, so the links
 * between parents, children and components are plain pointers. The local position, rotation and
 * scale are what is stored; world values are worked out through the parents. The world matrix is
 * cached until Moved marks it stale, and active_ likewise caches an object's own switch combined
 * with its parent's, which RefreshActive carries down the tree.
 */
#include "platform/scene/Object.h"

#include "platform/scene/World.h"

namespace kestrune {

Object& Object::Create(std::string name) {
    auto object = std::make_unique<Object>();
    object->name = std::move(name);
    return World::Adopt(std::move(object));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = Create(std::move(childName));
    child.parent_ = this;
    child.position_ = localPosition;
    child.layer = layer;
    // A new child's own switch is on, so its combined state is simply its parent's.
    child.active_ = active_;
    children_.push_back(&child);
    return child;
}

void Object::Destroy(double afterSeconds) { World::DestroyLater(*this, afterSeconds); }

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // If the combined state stays the same, nothing below can change through it. A child that is
    // itself switched off therefore stops the descent when its parent is toggled.
    if (active == std::exchange(active_, active)) return;
    // By index: a handler may add components and children.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshRunning();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

Handle<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Siblings may share a name, so a failed search below one goes on to the next.
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Handle<Object> Object::FindBelow(std::string_view wanted) const {
    // Goes depth first: a match deep below the first child wins over the second child itself.
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        if (auto found = child->FindBelow(wanted)) return found;
    }
    return {};
}

void Object::SetParent(Handle<Object> parent) {
    // Climbs from the new parent, which catches both this object and its descendants, and throws
    // before anything has changed.
    for (const Object* above = parent.Get(); above; above = above->parent_)
        if (above == this) throw std::logic_error("an object cannot be put below itself");

    // Read before relinking, because the same local values would mean another place under the new
    // parent.
    const Pose pose = WorldPose();
    const Vec3 size = Scale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent.Get();
    if (parent_) parent_->children_.push_back(this);
    SetPose(pose);
    // Divides axis by axis: a world size of 2 under a parent of scale 4 becomes a local 0.5.
    SetLocalScale(parent_ ? size / parent_->Scale() : size);
    RefreshActive();
}

void Object::Walk(const std::function<void(Object&)>& visit) {
    visit(*this);
    // By index, since the visitor may add children; those added here are visited too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

void Object::Moved() {
    // Below a stale matrix all are stale already.
    if (std::exchange(matrixStale_, true)) return;
    for (Object* child : children_) child->Moved();
}

void Object::SetLocalPosition(Vec3 position) {
    position_ = position;
    Moved();
}

void Object::SetLocalRotation(Quat rotation) {
    rotation_ = glm::normalize(rotation);
    Moved();
}

void Object::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    Moved();
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out of
    // the world rotation.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

const Mat4& Object::Matrix() const {
    if (std::exchange(matrixStale_, false)) {
        matrix_ = glm::mat4_cast(rotation_);
        for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= scale_[axis];
        matrix_[3] = Vec4(position_, 1);
        // Asking the parent also refreshes its stale ancestors. This keeps the rule that lets
        // Moved stop early: no fresh matrix lies below a stale one.
        if (parent_) matrix_ = parent_->Matrix() * matrix_;
    }
    return matrix_;
}

Vec3 Object::PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
// Takes off the translation, then undoes rotation and scale. For an object at (10, 0, 0) with
// scale 2 and no rotation, world (14, 0, 0) becomes (2, 0, 0).
Vec3 Object::PointToLocal(Vec3 world) const { return glm::inverse(glm::mat3(Matrix())) * (world - Position()); }

Component& Object::Attach(std::unique_ptr<Component> component, bool enabled) {
    // Owner, switch and list entry are set before World adopts the component, as it may wake at
    // once and use them. The move also empties this pointer.
    component->owner_ = this;
    component->enabled_ = enabled;
    components_.push_back(component.get());
    return World::Adopt(std::move(component));
}

Handle<Component> Object::Get(std::string_view className) const {
    for (Component* component : components_)
        if (component->Alive() && component->ClassName() == className) return component;
    return {};
}

std::vector<Component*> Object::ComponentsBelow(Among among) const {
    std::vector<Component*> all;
    const auto gather = [&](const auto& self, const Object& object) -> void {
        std::ranges::copy_if(object.components_, std::back_inserter(all), &Component::Alive);
        // Tests the child's own switch, not the combined state, so a search from an inactive
        // object still finds what is below. The starting object is included even when switched
        // off.
        for (const Object* child : object.children_)
            if (among == Among::All || child->activeSelf_) self(self, *child);
    };
    gather(gather, *this);
    return all;
}

}  // namespace kestrune
