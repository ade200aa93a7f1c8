#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// A named node of the scene with a pose, children and components. References to it hold for the frame; to keep one,
/// use a `Handle<Object>`.
class Object final : public Mortal {
public:
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = {});

    std::string name;
    std::string tag;
    int layer = 0;

    /// Destroys it, its components and its children at the end of the frame, or of the frame after the delay.
    void Destroy(double afterSeconds = 0);

    /// Marks a root object as surviving scene loads.
    void KeepAcrossScenes() { kept_ = true; }

    /// An inactive object is hidden and its components do not run, nor those of its children.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool Active() const { return active_; }

    // The tree. Searches here also find inactive objects.

    Handle<Object> Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    Handle<Object> Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

    /// Follows a path of child names, such as "Wheels/VisualFrontLeft".
    Handle<Object> Find(std::string_view path) const;

    /// The first object of that name at any depth below this one.
    Handle<Object> FindBelow(std::string_view wanted) const;

    /// Keeps the world pose and size. An empty handle makes it a root.
    void SetParent(Handle<Object> parent);

    /// Visits this object and all below it, parents first.
    void Walk(const std::function<void(Object&)>& visit);

    // The pose, in the parent's space and in the world.

    Vec3 LocalPosition() const { return position_; }
    Vec3 LocalScale() const { return scale_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Turns it about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    /// From its own space to the world.
    const Mat4& Matrix() const;
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // Components. T in the searches may also be a base class.

    /// The component wakes at once, or with the rest of the model or scene that is being assembled.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), true));
    }

    template <class T, class... Args>
    T& AddDisabled(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), false));
    }

    const std::vector<Component*>& Components() const { return components_; }
    Handle<Component> Get(std::string_view className) const;

    template <class T>
    Handle<T> Get() const {
        for (Component* component : components_)
            if (T* found = dynamic_cast<T*>(component); found && component->Alive()) return found;
        return {};
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetAbove() const {
        const Handle<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }

    enum class Among { Active, All };

    /// On this object and below it, parents first. `Among::Active` skips children that are switched off.
    template <class T>
    std::vector<Handle<T>> GetAllBelow(Among among = Among::Active) const {
        std::vector<Handle<T>> all;
        for (Component* component : ComponentsBelow(among))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }

    template <class T>
    Handle<T> GetBelow(Among among = Among::Active) const {
        const auto all = GetAllBelow<T>(among);
        return all.empty() ? Handle<T>() : all.front();
    }

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component, bool enabled);
    std::vector<Component*> ComponentsBelow(Among among) const;
    void RefreshActive();
    void Moved();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    Vec3 position_, scale_{1};
    Quat rotation_;
    mutable Mat4 matrix_;
    mutable bool matrixStale_ = true;
    bool activeSelf_ = true, active_ = true, kept_ = false;
};

}  // namespace kestrune
