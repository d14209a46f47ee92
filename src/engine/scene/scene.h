#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace wardwell {

/// The tree of all objects, the clocks that they run by, and their share of a frame.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// A new empty object, last among the children of `parent` or at the top.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& TopObjects() const { return _root->Children(); }
    /// The object at a path of names from the top; null when there is none.
    SceneObject* Find(std::string_view path) const { return _root->Find(path); }
    /// Like `Find`, but the path may begin at any depth.
    SceneObject* Search(std::string_view path) const { return _root->Search(path); }
    /// The first `T` in the tree, active or not.
    template <class T>
    T* FindComponent() const {
        return _root->GetInChildren<T>();
    }
    /// Destroys and frees every object. Not for use during a frame.
    void Clear();

    const FrameTime& Time() const { return _time; }
    /// 0 stops scaled time.
    void SetTimeScale(float scale) { _time.Scale = scale; }

    /// Runs a callback; an error that escapes it is logged and counted, and goes no further.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (...) {
            ReportEscaped(std::current_exception());
        }
    }
    void ReportEscaped(const std::exception_ptr& error);
    int EscapedErrors() const { return _escapedErrors; }

    // The steps of a frame, in order. The engine runs its other systems between them.
    void BeginFrame(float deltaSeconds);
    void UpdateComponents();
    void ResumeRoutines();
    void EndFrame();

private:
    friend class Component;
    friend class SceneObject;

    void AddRunning(Component& component);
    void RemoveRunning(const Component& component);
    void StartNewcomers();
    void FreeDestroyed();

    FrameTime _time;
    int _escapedErrors = 0;
    std::unique_ptr<SceneObject> _root;
    std::vector<std::unique_ptr<SceneObject>> _destroyed;
    /// In the order they began to run. One that stops leaves a gap until the end of the frame.
    std::vector<Component*> _running;
    std::size_t _firstNewcomer = 0;
    bool _runningHasGaps = false;
    RoutineScheduler _routines{*this};
};

} // namespace wardwell
