/*
 * Assembles the engine's systems in the container and runs each frame through them. An update
 * takes input first, then components, then routines, and lets the canvases catch up last, when the
 * scene has settled. Drawing gathers the interface before the world but lays it on top through an
 * overlay, whose callback the renderer uses to have parts of the canvases drawn.
 */
#include "engine/runtime/engine.h"

#include <utility>

#include "base/container.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/runtime/canvas_components.h"
#include "engine/runtime/idle_work.h"
#include "engine/runtime/world_components.h"
#include "engine/scene/scene.h"
#include "engine/screen/frame_check.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiator.h"
#include "engine/templates/template_library.h"
#include "engine/world/preview_surfaces.h"
#include "engine/world/world_renderer.h"
#include "platform/launch_options.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace wardwell {
namespace {

// Returns the container so that the engine can bind and resolve in its first member initialiser;
// the other members resolve from it afterwards and rely on these bindings.
Container& BindSystems(Container& container) {
    container.BindEach<Scene, ComponentRegistry, TemplateLibrary, AudioMixer>();
    container.Bind<IdleWork>();
    // The instantiator needs the container itself, so it is made by a factory. The factory refers
    // to the container and does not copy it.
    container.BindFactory<Instantiator>([&container] { return container.Instantiate<Instantiator>(container); });
    BindWorld(container);
    BindCanvas(container);
    return container;
}

} // namespace

void BindPlatform(Container& container, Platform& platform) {
    // The lambda is a template, so each service is bound under the static type that the platform
    // passes it as.
    platform.ForEachService([&]<class Service>(Service& service) { container.BindInstance<Service>(service); });
}

Engine::Engine(Container& container)
    : _scene(BindSystems(container).Resolve<Scene>()),
      _components(container.Resolve<ComponentRegistry>()),
      _worldRenderer(container.Resolve<WorldRenderer>()),
      _canvases(container.Resolve<CanvasSystem>()),
      _input(container.Resolve<Input>()),
      _idleWork(container.Resolve<IdleWork>()) {
    RegisterWorldComponents(_components);
    _components.Add<AudioSource>("AudioSource", "group");
    RegisterCanvasComponents(_components);
    // Launch options are optional: without the binding they are not resolved, and no frame check
    // is made.
    if (container.IsBound<const LaunchOptions>() && container.Resolve<const LaunchOptions>().CheckFrames)
        _frameCheck = std::make_unique<FrameCheck>(_worldRenderer);
}

Engine::~Engine() {
    _scene.Clear();
}

void Engine::Update(float deltaSeconds) {
    _scene.BeginFrame(deltaSeconds);
    _input.Update();
    _scene.UpdateComponents();
    _scene.ResumeRoutines();
    _scene.EndFrame();
    _scene.Guard([this] { _canvases.Update(); });
}

void Engine::Draw() {
    // The first frame ends the start, and is the first with a graphics context for certain.
    if (!std::exchange(_drawnOnce, true)) PreviewSurfaces::PrepareDriver();
    // The interface is gathered before the world is drawn, to spare the world what a window hides, and to tell which
    // previews are looked at.
    Area covered;
    // The area starts out empty and is filled by the painting, so the world renderer must not be
    // given it before this line.
    _scene.Guard([&] { covered = _canvases.Paint(); });
    _worldRenderer.DrawPreviews();
    // Only now, as a preview that the interface shows may just have been drawn again.
    const Overlay overlay = CanvasOverlay();
    _worldRenderer.DrawScreen(covered, overlay);
    if (_frameCheck) _frameCheck->Check(glm::ivec2(_canvases.Screen().Size()), overlay);
}

void Engine::DrawPlainly() {
    _worldRenderer.DrawPlainly(CanvasOverlay());
}

Overlay Engine::CanvasOverlay() {
    // The callback captures the engine, so an overlay must not be kept beyond the engine's life.
    return {_canvases.Changes(), _canvases.Extents(),
            [this](std::span<const PixelRect> parts) { _scene.Guard([&] { _canvases.Draw(parts); }); }};
}

void Engine::Idle(std::chrono::steady_clock::time_point until) {
    _idleWork.Run(until);
}

int Engine::EscapedErrors() const {
    return _scene.EscapedErrors();
}

} // namespace wardwell
