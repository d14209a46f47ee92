#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"

namespace wardwell {

class Container;
class UIHud;
class UIIndicatorsCanvas;

/// The services of a running game. All of them are built first, and then started in a fixed order.
class GamePlayContext {
public:
    explicit GamePlayContext(Container& container);

    void Start();
    void Dispose();

private:
    struct Step {
        /// What the load profiler reports before the step. The reports that exist know some with a trailing blank.
        std::string Tag;
        std::function<void()> Run;
    };

    template <class Service, class Run>
    void Add(std::string tag, Run run);
    template <class Service>
    void Add(std::string tag);

    Container& _container;
    std::vector<Step> _steps;
    Handle<UIHud> _hud;
    Handle<UIIndicatorsCanvas> _indicatorsCanvas;
};

} // namespace wardwell
