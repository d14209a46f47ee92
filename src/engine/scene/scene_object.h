#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/layer.h"

namespace wardwell {

class Component;
class Scene;

/// A named place in the scene's tree. It owns its components and its children; everyone else holds a `Handle`.
class SceneObject final : public Destroyable {
public:
    ~SceneObject();

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object: "Window/Body/Title".
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer, bool includeChildren = false);

    bool ActiveSelf() const { return _activeSelf; }
    /// Whether this object and all its ancestors are active.
    bool ActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    /// Leaves the tree with all its descendants and tells their components, at once; the memory stays until the end
    /// of the frame. A second call does nothing.
    void Destroy();
    void DestroyChildren();

    /// Null at the top of the scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Becomes the last child of `parent`, or a top object for null. The local transform stays unless told otherwise.
    void SetParent(SceneObject* parent, bool keepWorldTransform = false);
    /// Destroying or moving a child changes this list at once: walk `ChildrenSnapshot` for that.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    std::vector<SceneObject*> ChildrenSnapshot() const;
    int SiblingIndex() const;
    /// An index outside the list means its nearer end.
    void SetSiblingIndex(int index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The descendant at a path of child names, "Body/Title"; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// Like `Find`, but the path may begin at any depth below this object; the shallowest match wins.
    SceneObject* Search(std::string_view path) const;

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const Vec3& position);
    /// The all-zero quaternion counts as no rotation.
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    const Mat4& WorldMatrix() const;

    /// On an active object the component wakes at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        return all;
    }
    /// Like `Get`, but a missing component is a NullReferenceError.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }
    /// Looks on this object first, and on inactive ones too.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent)
            if (T* found = object->Get<T>()) return found;
        return nullptr;
    }
    /// Looks on this object first, and on inactive ones too.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children)
            if (T* found = child->GetInChildren<T>()) return found;
        return nullptr;
    }
    /// Calls `visit` for this object and each descendant, parents first. It must leave the tree as it is.
    template <class Visit>
    void ForEachInTree(const Visit& visit) {
        visit(*this);
        for (const auto& child : _children) child->ForEachInTree(visit);
    }

private:
    friend class Scene;

    SceneObject(Scene& scene, std::string name);

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    std::vector<Component*> ComponentsInTree();
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);
    void InvalidateWorld();

    Scene& _scene;
    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable bool _worldStale = true;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _activeInScene = false;
    bool _dying = false;
};

} // namespace wardwell
