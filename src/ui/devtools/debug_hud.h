#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/devtools/frame_rate.h"

namespace wardwell {

class IProfiler;
class ISceneObjectInstantiator;

/// One read-out of the debug HUD.
class IDebugView : public Component {
public:
    virtual void Refresh() = 0;
};

/// The average frame rate.
class UIDebugFpsView final : public IDebugView {
public:
    explicit UIDebugFpsView(ITimers& timers) : _timers(timers) {}

    void Read(FieldReader& read) override;
    void Refresh() override;

private:
    void Awake() override { _fpsCounter.emplace(_timers, Time()); }
    void OnDestroy() override { _fpsCounter.reset(); }

    ITimers& _timers;
    Handle<Label> _fpsCount;
    std::optional<FpsCounter> _fpsCounter;
};

/// The allocated memory, in whole mebibytes.
class UIDebugMemoryView final : public IDebugView {
public:
    explicit UIDebugMemoryView(const IProfiler& profiler) : _profiler(profiler) {}

    void Read(FieldReader& read) override;
    void Refresh() override;

private:
    const IProfiler& _profiler;
    Handle<Label> _memoryCount;
};

/// Refreshes its read-outs once a second while it is shown.
class UIDebugHud final : public Component {
public:
    explicit UIDebugHud(ISceneObjectInstantiator& instantiator) : _instantiator(instantiator) {}

    void Read(FieldReader& read) override;
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    void Awake() override;
    void OnEnable() override { StartRoutine(UpdateUiAsync()); }
    Routine UpdateUiAsync();

    ISceneObjectInstantiator& _instantiator;
    Handle<SceneObject> _viewsParent;
    std::vector<Handle<IDebugView>> _views;
};

/// Shows and hides the debug HUD, which it makes when it is first wanted.
class DebugHudController {
public:
    explicit DebugHudController(ISceneObjectInstantiator& instantiator) : _instantiator(instantiator) {}

    bool IsActive() const { return _instance && _instance->Object().ActiveInScene(); }
    void Show();
    void Hide();

private:
    ISceneObjectInstantiator& _instantiator;
    Handle<UIDebugHud> _instance;
};

} // namespace wardwell
