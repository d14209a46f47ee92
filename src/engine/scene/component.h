#pragma once

#include <cstddef>

#include "engine/scene/frame_time.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace wardwell {

class FieldReader;

/// A piece of behaviour on a scene object. Its constructor takes services and must not touch the object yet.
/// An error that escapes one of its callbacks is logged and counted, and the frame goes on.
class Component : public Destroyable {
public:
    virtual ~Component() = default;

    /// Declares the fields that a template may set. Every object of the template exists by then; none is awake.
    virtual void Read(FieldReader&) {}

    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const { return _object->GetScene(); }
    const FrameTime& Time() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled, and on an object that is active in the scene.
    bool Running() const { return _running; }

    /// Runs the routine to its first wait at once. It stops when the object is deactivated or destroyed,
    /// and does not start on an object that is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active in the scene, even if the component is disabled. Children wake first.
    virtual void Awake() {}
    /// Whenever it begins to run, after everything that was activated with it is awake.
    virtual void OnEnable() {}
    /// Once, before it is first drawn or updated.
    virtual void Start() {}
    /// Every frame while it runs; when it began to run during the updates, from the next frame on.
    virtual void Update() {}
    virtual void OnDisable() {}
    /// Only after `Awake`. Handles to what is destroyed with it still work here.
    virtual void OnDestroy() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    void Wake();
    void SyncRunning();
    void Notify(void (Component::*callback)());

    SceneObject* _object = nullptr;
    std::size_t _runningSlot = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _startedRoutines = false;
};

} // namespace wardwell
