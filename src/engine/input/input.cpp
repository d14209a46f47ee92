/*
 * Turns queued touches, wheel turns and back keys into calls on the listeners under them, plus
 * values that can be polled for one frame. Update clears the last frame's values, feeds waiting
 * events in order to the Take overloads until one has to wait, then gathers the world's touches. A
 * touch becomes a Contact that Press creates, Move updates and Release finishes. Only a finger
 * that goes down while no other is down looks for objects to press or drag.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/scene/scene.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "platform/display.h"

namespace wardwell {
namespace {

constexpr float PinchInchesPerNotch = .15f;
constexpr float UsualDpi = 264;

template <class Handler>
std::vector<Handle<Component>> ListenersOn(const SceneObject* object) {
    std::vector<Handle<Component>> listeners;
    if (!object) return listeners;
    for (const auto& component : object->Components())
        if (AsListening<Handler>(*component)) listeners.emplace_back(*component);
    return listeners;
}

} // namespace

// The shorter side decides: 1080 pixels give 20, and 540 or fewer give the least, 10.
float Input::DragThreshold() const {
    const PixelSize size = _display.Size();
    return std::max(10.f, static_cast<float>(std::min(size.Width, size.Height)) / 54);
}

PointerHit Input::Pick(Vec2 screenPoint) const {
    if (SceneObject* hit = _canvases.Pick(Canvas::Space::Screen, screenPoint)) return {hit, true};
    // Without a camera that picks, neither world canvases nor colliders can be hit.
    if (const Camera* camera = _world.MainCamera(); !camera || !camera->Picks()) return {};
    if (SceneObject* hit = _canvases.Pick(Canvas::Space::World, screenPoint)) return {hit};
    const BoxCollider* collider = _world.Pick(screenPoint);
    return {collider ? &collider->Object() : nullptr};
}

void Input::Update() {
    _pointerPressed = _backPressed = false;
    _worldWheel = {};
    for (Contact& contact : _contacts) {
        contact.State.Delta = {};
        contact.Fresh = false;
    }
    for (const RawInput& input : _queue.Take()) _waiting.push_back(input);

    auto next = _waiting.begin();
    while (next != _waiting.end() && std::visit([this](const auto& event) { return Take(event); }, *next)) ++next;
    // What stays begins with the event that has to wait, so no later one overtakes it.
    _waiting.erase(_waiting.begin(), next);
    CollectWorldTouches();
}

bool Input::Take(const RawTouch& touch) {
    const Vec2 position(touch.X, touch.Y);
    const auto contact =
        std::ranges::find(_contacts, touch.Finger, [](const Contact& each) { return each.State.Finger; });
    if (contact != _contacts.end()) {
        // A Down for a finger that is still listed ends the old contact as cancelled, then presses
        // anew below.
        const bool ends = touch.Phase != TouchPhase::Move;
        // However quick a tap or slow a frame, whoever polls sees the press in a frame before the click's.
        if (ends && contact->Fresh) return false;
        // An Up brings the last position, which Release needs to judge a click. A cancelled touch
        // keeps the position it had.
        if (touch.Phase == TouchPhase::Move || touch.Phase == TouchPhase::Up) Move(*contact, position);
        if (ends) {
            // Taken off the list first, so the finger no longer counts as down while its listeners
            // are told.
            Contact ended = std::move(*contact);
            _contacts.erase(contact);
            Release(std::move(ended), touch.Phase != TouchPhase::Up);
        }
    }
    if (touch.Phase == TouchPhase::Down) Press(touch.Finger, position);
    return true;
}

bool Input::Take(const RawWheel& wheel) {
    const PointerHit hit = Pick({wheel.X, wheel.Y});
    if (!hit.OnInterface) {
        // Turns within one frame add up, and the last position counts.
        _worldWheel = {_worldWheel.Notches + wheel.Notches, wheel.X, wheel.Y};
        return true;
    }
    _scene.Guard([&] {
        // Climbs from the hit object through its parents until a listener returns true.
        for (SceneObject* object = hit.Object; object; object = object->Parent())
            for (const auto& listener : ListenersOn<IDragHandler>(object))
                if (listener && dynamic_cast<IDragHandler&>(*listener).OnWheel(wheel.Notches)) return;
    });
    return true;
}

bool Input::Take(const RawBackKey&) {
    // A second press in the same frame returns false and waits, so two quick presses show in two
    // frames.
    return !std::exchange(_backPressed, true);
}

void Input::Press(int finger, Vec2 position) {
    const PointerHit hit = Pick(position);
    Contact contact{.State = {finger, position, position}, .OnInterface = hit.OnInterface, .Reported = position};
    if (_contacts.empty()) {
        _pointerPressed = true;
        contact.Pressed = NearestListening<IPressHandler>(hit.Object);
        contact.Dragged = NearestListening<IDragHandler>(hit.Object);
        // Gathered once, so the release reaches the listeners that heard the press, wherever the
        // finger is by then.
        contact.PressListeners = ListenersOn<IPressHandler>(contact.Pressed.Get());
        contact.DragListeners = ListenersOn<IDragHandler>(contact.Dragged.Get());
        Tell(contact.PressListeners, &IPressHandler::OnPointerDown, contact.State);
        Tell(contact.DragListeners, &IDragHandler::OnPotentialDrag, contact.State);
    } else {
        // Further fingers press nothing, and a pinch is no tap on the world.
        for (Contact& earlier : _contacts)
            if (!earlier.OnInterface) EndPress(earlier);
    }
    _contacts.push_back(std::move(contact));
}

void Input::Move(Contact& contact, Vec2 position) {
    // Several moves in a frame add up: from 100 to 103 to 107 makes 7.
    contact.State.Delta += position - contact.State.Position;
    contact.State.Position = position;
    if (!contact.Dragged || position == contact.Reported) return;

    Pointer drag = contact.State;
    // Until a drag begins, Reported is the press position. With a threshold of 20, a finger 15
    // pixels away tells nobody; at 25, OnBeginDrag and OnDrag both get the full 25.
    drag.Delta = position - contact.Reported;
    if (!contact.Dragging) {
        if (glm::length(drag.Delta) <= DragThreshold()) return;
        contact.Dragging = true;
        // When the drag belongs to another object, the pressed one is let go now. Otherwise its
        // OnPointerUp comes with the release.
        if (contact.Pressed != contact.Dragged) EndPress(contact);
        Tell(contact.DragListeners, &IDragHandler::OnBeginDrag, drag);
    }
    contact.Reported = position;
    Tell(contact.DragListeners, &IDragHandler::OnDrag, drag);
}

void Input::Release(Contact contact, bool cancelled) {
    const Pointer& pointer = contact.State;
    // A pressed button shrinks, which must not lose a finger that stayed on its rim.
    const auto stillOver = [&] {
        return glm::distance(pointer.Position, pointer.PressPosition) <= DragThreshold() ||
               contact.Pressed == NearestListening<IPressHandler>(Pick(pointer.Position).Object);
    };
    // Settled before OnPointerUp, whose listeners may change what is active or under the finger.
    const bool clicked =
        !cancelled && !contact.Dragging && contact.Pressed && contact.Pressed->ActiveInScene() && stillOver();
    Tell(contact.PressListeners, &IPressHandler::OnPointerUp, pointer);
    if (clicked) Tell(contact.PressListeners, &IPressHandler::OnPointerClick, pointer);
    if (contact.Dragging) Tell(contact.DragListeners, &IDragHandler::OnEndDrag, pointer);
}

// With Pressed reset and the list emptied, a later Release neither clicks nor sends OnPointerUp
// again.
void Input::EndPress(Contact& contact) {
    contact.Pressed.Reset();
    Tell(std::exchange(contact.PressListeners, {}), &IPressHandler::OnPointerUp, contact.State);
}

void Input::CollectWorldTouches() {
    _worldTouches.clear();
    for (const Contact& contact : _contacts)
        if (!contact.OnInterface) _worldTouches.push_back(contact.State);
    // Real fingers on the world win over the wheel.
    if (_worldWheel.Notches == 0 || !_worldTouches.empty()) return;

    const float dpi = _display.Dpi() > 0 ? _display.Dpi() : UsualDpi;
    // Each finger moves half the way: one notch at 264 dpi makes a step of 19.8, and the gap grows
    // from 39.6 to 79.2 pixels. Standing two steps out keeps both on their own sides, even when
    // they close.
    const float step = _worldWheel.Notches * PinchInchesPerNotch * dpi / 2;
    for (const int side : {-1, 1}) {
        const Vec2 outward(side, 0), position = Vec2(_worldWheel.X, _worldWheel.Y) + outward * (2 * std::abs(step));
        _worldTouches.push_back({side, position, position - outward * step, outward * step});
    }
}

// The listeners must implement Handler, or the cast throws. Handles that are empty by now are
// skipped.
template <class Handler>
void Input::Tell(const Listeners& listeners, void (Handler::*callback)(const Pointer&), const Pointer& pointer) {
    for (const auto& listener : listeners)
        if (listener) _scene.Guard([&] { (dynamic_cast<Handler&>(*listener).*callback)(pointer); });
}

} // namespace wardwell
