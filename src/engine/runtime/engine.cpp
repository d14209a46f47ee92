#include "engine/runtime/engine.h"

#include "base/container.h"
#include "engine/runtime/world_components.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiator.h"
#include "engine/templates/template_library.h"
#include "engine/world/world_renderer.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace wardwell {
namespace {

Container& BindSystems(Container& container) {
    container.BindEach<Scene, ComponentRegistry, TemplateLibrary>();
    container.BindFactory<Instantiator>([&container] { return container.Instantiate<Instantiator>(container); });
    BindWorld(container);
    return container;
}

} // namespace

void BindPlatform(Container& container, Platform& platform) {
    platform.ForEachService([&]<class Service>(Service& service) { container.BindInstance<Service>(service); });
}

Engine::Engine(Container& container)
    : _scene(BindSystems(container).Resolve<Scene>()),
      _components(container.Resolve<ComponentRegistry>()),
      _worldRenderer(container.Resolve<WorldRenderer>()) {
    RegisterWorldComponents(_components);
}

Engine::~Engine() {
    _scene.Clear();
}

void Engine::Update(float deltaSeconds) {
    _scene.BeginFrame(deltaSeconds);
    _scene.UpdateComponents();
    _scene.ResumeRoutines();
    _scene.EndFrame();
}

void Engine::Draw() {
    _worldRenderer.Draw();
}

int Engine::EscapedErrors() const {
    return _scene.EscapedErrors();
}

} // namespace wardwell
