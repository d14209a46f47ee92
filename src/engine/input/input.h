#pragma once

#include <vector>

#include "engine/pointer/pointer_targets.h"
#include "platform/input_queue.h"

namespace wardwell {

class CanvasSystem;
class IDisplay;
class World;

/// Hands the player's touches to the objects under them, and tells everyone else what happened in this frame.
class Input {
public:
    Input(InputQueue& queue, IDisplay& display, Scene& scene, CanvasSystem& canvases, World& world)
        : _queue(queue), _display(display), _scene(scene), _canvases(canvases), _world(world) {}

    /// The fingers that are down and began on the world, not on a window or the HUD; oldest first. A turn of the wheel
    /// over the world shows here as two fingers that spread or close for one frame.
    const std::vector<Pointer>& Touches() const { return _worldTouches; }
    /// Whether a first finger went down in this frame, wherever it did.
    bool PointerPressed() const { return _pointerPressed; }
    /// Whether the back key went down in this frame.
    bool BackPressed() const { return _backPressed; }
    /// How many pixels a pointer may stray before its press is a drag.
    float DragThreshold() const;
    /// The screen's canvases come first, then those of the world, then its colliders.
    PointerHit Pick(Vec2 screenPoint) const;

    /// The engine calls it at the start of each frame.
    void Update();

private:
    using Listeners = std::vector<Handle<Component>>;

    /// A finger from press to release.
    struct Contact {
        Pointer State;
        bool OnInterface = false;
        bool Dragging = false;
        bool Fresh = true;
        /// How much of the movement the drag's listeners have heard of.
        Vec2 Reported{0};
        Handle<SceneObject> Pressed, Dragged;
        Listeners PressListeners, DragListeners;
    };

    /// False when the event has to wait for the next frame.
    bool Take(const RawTouch& touch);
    bool Take(const RawWheel& wheel);
    bool Take(const RawBackKey&);
    void Press(int finger, Vec2 position);
    void Move(Contact& contact, Vec2 position);
    void Release(Contact contact, bool cancelled);
    void EndPress(Contact& contact);
    void CollectWorldTouches();
    template <class Handler>
    void Tell(const Listeners& listeners, void (Handler::*callback)(const Pointer&), const Pointer& pointer);

    InputQueue& _queue;
    IDisplay& _display;
    Scene& _scene;
    CanvasSystem& _canvases;
    World& _world;
    std::vector<RawInput> _waiting;
    std::vector<Contact> _contacts;
    std::vector<Pointer> _worldTouches;
    RawWheel _worldWheel;
    bool _pointerPressed = false;
    bool _backPressed = false;
};

} // namespace wardwell
