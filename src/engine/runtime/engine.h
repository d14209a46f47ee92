#pragma once

#include <memory>

#include "platform/frame_loop.h"

namespace wardwell {

class CanvasSystem;
class ComponentRegistry;
class Container;
class FrameCheck;
class IdleWork;
class Input;
class Scene;
class WorldRenderer;
struct Overlay;

/// Binds each of the platform's services by the type that its users ask for.
void BindPlatform(Container& container, Platform& platform);

/// Sets up the engine's systems and runs their frames.
///
/// The systems live in the container, where the platform's services must be bound already, so that they outlast every
/// service that uses them. The engine itself must die before the container: it empties the scene while the services
/// that components refer to are still there.
class Engine final : public IFrameTarget {
public:
    explicit Engine(Container& container);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() override;

    Scene& GetScene() const { return _scene; }
    /// Holds the engine's own components; the game adds its own before it loads a template.
    ComponentRegistry& Components() const { return _components; }

    void Update(float deltaSeconds) override;
    void Draw() override;
    /// Draws the last frame once more, plainly, into a surface of its own, and leaves that bound to be read: the
    /// picture that the screen must show.
    void DrawPlainly();
    int EscapedErrors() const override;
    void Idle(std::chrono::steady_clock::time_point until) override;

private:
    /// The interface that the world renderer lays over the world.
    Overlay CanvasOverlay();

    Scene& _scene;
    ComponentRegistry& _components;
    WorldRenderer& _worldRenderer;
    CanvasSystem& _canvases;
    Input& _input;
    IdleWork& _idleWork;
    /// Only for a developer who asks for it.
    std::unique_ptr<FrameCheck> _frameCheck;
    bool _drawnOnce = false;
};

} // namespace wardwell
