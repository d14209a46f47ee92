/*
 * Keeps the tree of objects: who owns whom, what is active and where it stands in the world. A
 * parent owns its children and components; a destroyed object passes to the scene, which frees it
 * later, so raw pointers gathered here stay good while callbacks run. World matrices are worked
 * out on demand and cached until something above or in the object changes.
 */
#include "engine/scene/scene_object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace wardwell {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(Layer layer, bool includeChildren) {
    _layer = layer;
    if (includeChildren) ForEachInTree([layer](SceneObject& object) { object._layer = layer; });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool active = _activeSelf && !_dying && _parent->_activeInScene;
    if (active == _activeInScene) return;

    // All flags are set before any callback runs, and each step checks them again, so callbacks may change the tree.
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    // For a parent P with a child C the lists become P, C and C, P: C wakes before P, but P is
    // enabled before C.
    SpreadActive(active, parentsFirst, childrenFirst);
    for (Component* component : childrenFirst) {
        if (active)
            component->Wake();
        else
            component->StopAllRoutines();
    }
    for (Component* component : parentsFirst) component->SyncRunning();
}

void SceneObject::SpreadActive(bool active, std::vector<Component*>& parentsFirst,
                               std::vector<Component*>& childrenFirst) {
    _activeInScene = active;
    for (const auto& component : _components) parentsFirst.push_back(component.get());
    // A child that is switched off itself was inactive and stays so, together with all below it.
    for (const auto& child : _children)
        if (child->_activeSelf) child->SpreadActive(active, parentsFirst, childrenFirst);
    for (const auto& component : _components) childrenFirst.push_back(component.get());
}

void SceneObject::Destroy() {
    // A callback may destroy an object that is already dying, such as a child doomed by the same
    // call. Returning here keeps OnDestroy from being sent twice.
    if (_dying) return;
    std::vector<SceneObject*> doomed;
    ForEachInTree([&](SceneObject& object) {
        if (!std::exchange(object._dying, true)) doomed.push_back(&object);
    });
    const auto components = ComponentsInTree();

    // It leaves its parent's list first, so that no callback meets it there, but can still look up from where it was.
    _scene._destroyed.push_back(LeaveParent());
    // _dying makes the answer inactive, so an active tree stops its routines and gets OnDisable
    // before OnDestroy.
    RefreshActive();
    for (Component* component : components) {
        // It may still be running when the object is destroyed in the middle of being deactivated.
        component->SyncRunning();
        component->Notify(&Component::OnDestroy);
    }

    _parent = nullptr;
    // Handles work until the last OnDestroy has returned. From here they read empty, though the
    // memory stays until the scene frees it.
    for (SceneObject* object : doomed) {
        object->MarkDestroyed();
        for (const auto& component : object->_components) component->MarkDestroyed();
    }
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : ChildrenSnapshot()) child->Destroy();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    SceneObject& target = parent ? *parent : *_scene._root;
    if (_dying || &target == _parent) return;
    if (target._dying) throw ObjectDisposedError("Cannot put " + _name + " under the destroyed object " + target._name);
    if (target.IsWithin(*this)) throw ArgumentError("Cannot put " + Path() + " under itself");

    // Read before the move, as both would follow the new parent afterwards.
    const Mat4 world = WorldMatrix();
    const Quat rotation = Rotation();
    target.Adopt(LeaveParent());
    if (keepWorldTransform) {
        SetPosition(Vec3(world[3]));
        SetRotation(rotation);
        // Comes after the rotation, on which lengths under an unevenly scaled parent depend. A
        // world length of 2 that became 8 multiplies the scale by 2 / 8; a length of 0 cannot be
        // divided by and leaves the scale alone.
        for (int axis = 0; axis < 3; ++axis) {
            const float length = glm::length(WorldMatrix()[axis]);
            if (length > 0) _scale[axis] *= glm::length(world[axis]) / length;
        }
        InvalidateWorld();
    }
    // Notify skips components that are not awake yet; RefreshActive may then wake them in their
    // new place.
    for (Component* component : ComponentsInTree()) component->Notify(&Component::OnParentChanged);
    if (!_dying) RefreshActive();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->InvalidateWorld();
    _children.push_back(std::move(child));
}

// Leaves _parent set, which Destroy and SetSiblingIndex rely on. The result owns the object, so
// dropping it would free the object.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

std::vector<SceneObject*> SceneObject::ChildrenSnapshot() const {
    std::vector<SceneObject*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

std::vector<Component*> SceneObject::ComponentsInTree() {
    std::vector<Component*> components;
    ForEachInTree([&](const SceneObject& object) {
        for (const auto& component : object._components) components.push_back(component.get());
    });
    return components;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_dying) return;
    auto self = LeaveParent();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this object: moving A to 1 turns A, B, C into B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so when this branch fails the search goes on to the next one.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches breadth first: of several matches, the one whose path begins nearest to this object
// wins.
SceneObject* SceneObject::Search(std::string_view path) const {
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (SceneObject* found = queue[next]->Find(path)) return found;
        for (const auto& child : queue[next]->_children) queue.push_back(child.get());
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _position = position;
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _rotation = glm::normalize(rotation);
    InvalidateWorld();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _scale = scale;
    InvalidateWorld();
}

Quat SceneObject::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

void SceneObject::SetPosition(const Vec3& position) {
    // Under a parent at x = 10 with scale 2, an x of 14 becomes a local 2. A parent flattened by a
    // scale of 0 has no inverse, and the position then stays as it was.
    if (!Parent())
        SetLocalPosition(position);
    else if (glm::determinant(Parent()->WorldMatrix()) != 0)
        SetLocalPosition(TransformPoint(glm::inverse(Parent()->WorldMatrix()), position));
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (std::exchange(_worldStale, false)) {
        _world = Compose(_position, _rotation, _scale);
        // Asking the parent freshens its matrix too; InvalidateWorld counts on that when it stops
        // at a stale object.
        if (Parent()) _world = Parent()->WorldMatrix() * _world;
    }
    return _world;
}

void SceneObject::InvalidateWorld() {
    // Whatever lies below a stale object is stale already.
    if (std::exchange(_worldStale, true)) return;
    for (const auto& child : _children) child->InvalidateWorld();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (_dying) throw ObjectDisposedError("Cannot add a component to the destroyed object " + _name);
    Component& attached = *_components.emplace_back(std::move(component));
    // Wake and SyncRunning read the object, so it is set first. If the object is inactive neither
    // has an effect, and RefreshActive catches up later.
    attached._object = this;
    attached.Wake();
    attached.SyncRunning();
    return attached;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence free. On failure it is null and the raw
    // type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw NullReferenceError(Path() + " has no component " + (name ? name.get() : type.name()));
}

} // namespace wardwell
