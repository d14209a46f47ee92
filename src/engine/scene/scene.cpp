/*
 * Drives the frame and holds the objects, destroyed ones included until they are freed. BeginFrame
 * moves the clocks, UpdateComponents and ResumeRoutines run behaviour, and EndFrame tidies up.
 * While callbacks run, _running only grows or gets gaps, so the slots that components remember
 * stay valid until EndFrame closes the gaps and renumbers them.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "base/log.h"

namespace wardwell {
namespace {

/// After a stall or a stay in the background, motion carries on from where it was.
constexpr float LongestFrameSeconds = 0.25f;

} // namespace

Scene::Scene() : _root(new SceneObject(*this, "")) {
    // Set by hand, as the root has no parent from which RefreshActive could derive it.
    _root->_activeInScene = true;
}

Scene::~Scene() {
    Clear();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject& owner = parent ? *parent : *_root;
    if (owner._dying) throw ObjectDisposedError("Cannot put " + name + " under the destroyed object " + owner._name);
    owner.Adopt(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *owner._children.back();
    object._activeInScene = owner._activeInScene;
    return object;
}

void Scene::Clear() {
    while (!TopObjects().empty()) TopObjects().back()->Destroy();
    FreeDestroyed();
}

void Scene::ReportEscaped(const std::exception_ptr& error) {
    ++_escapedErrors;
    Log::Exception(error);
}

void Scene::BeginFrame(float deltaSeconds) {
    ++_time.Frame;
    _time.UnscaledDelta = deltaSeconds;
    _time.UnscaledNow += deltaSeconds;
    // A frame of 2 seconds at scale 1 moves Now by 0.25 and UnscaledNow by 2.
    _time.Delta = std::min(deltaSeconds, LongestFrameSeconds) * _time.Scale;
    _time.Now += _time.Delta;
}

void Scene::UpdateComponents() {
    StartNewcomers();
    // What begins to run during the updates is appended beyond this count. What stops leaves a
    // null in its slot.
    for (std::size_t slot = 0, count = _running.size(); slot < count; ++slot)
        if (Component* component = _running[slot]) Guard([component] { component->Update(); });
}

void Scene::ResumeRoutines() {
    _routines.ResumeDue();
    StartNewcomers();
}

void Scene::EndFrame() {
    _routines.ResumeAtEndOfFrame();
    StartNewcomers();
    if (std::exchange(_runningHasGaps, false)) {
        std::erase(_running, nullptr);
        for (std::size_t slot = 0; slot < _running.size(); ++slot) _running[slot]->_runningSlot = slot;
        // StartNewcomers has just gone through the whole list, so nothing left in it still waits
        // for Start.
        _firstNewcomer = _running.size();
    }
    FreeDestroyed();
}

void Scene::AddRunning(Component& component) {
    component._runningSlot = _running.size();
    _running.push_back(&component);
}

void Scene::RemoveRunning(const Component& component) {
    _running[component._runningSlot] = nullptr;
    _runningHasGaps = true;
}

void Scene::StartNewcomers() {
    while (_firstNewcomer < _running.size()) {
        Component* component = _running[_firstNewcomer++];
        // A component that is enabled again counts as a newcomer once more, but _started keeps
        // Start from repeating.
        if (component && !std::exchange(component->_started, true)) component->Notify(&Component::Start);
    }
}

void Scene::FreeDestroyed() {
    // Routines go first, as their locals may refer to their component. A destructor may destroy further objects.
    do {
        // The list is emptied first, so that destructors can add to it. The taken objects die at
        // the end of each pass, before the condition is checked.
        const auto freed = std::exchange(_destroyed, {});
        _routines.Sweep();
    } while (!_destroyed.empty());
}

} // namespace wardwell
