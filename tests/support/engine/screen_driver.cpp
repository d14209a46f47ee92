/*
 * Finds objects by name, works out where they are in pixels, and posts raw touches, wheel turns
 * and back keys there, so that input reaches them by the engine's own route. Posting only queues
 * an event, so gestures alternate posts with frames that let the engine take them in. Nothing is
 * remembered between calls: paths are searched anew each time, and the driver holds only
 * references to the platform, engine and services, which must outlive it.
 */
#include "support/engine/screen_driver.h"

#include "base/container.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/render_target.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace wardwell {
namespace {

// Rounds to whole frames at 60 a second, and gives at least one: .2 seconds are 12 frames, 0
// seconds are 1.
int FramesFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * 60)));
}

} // namespace

std::vector<SceneObject*> ScreenDriver::FindAll(std::string_view path) const {
    const auto names = Split(path, '/');
    // Compares the last name first, then climbs through the parents and moves on to the next name
    // whenever one fits. Parents that do not fit are skipped, so "UIWindowShop/Close" also finds a
    // Close that lies several levels down.
    const auto matches = [&](const SceneObject* object) {
        if (!object->ActiveInScene() || object->Name() != names.back()) return false;
        auto name = names.rbegin();
        for (; object && name != names.rend(); object = object->Parent())
            if (object->Name() == *name) ++name;
        return name == names.rend();
    };
    std::vector<SceneObject*> found;
    for (const auto& top : _engine.GetScene().TopObjects()) {
        top->ForEachInTree([&](SceneObject& object) {
            if (matches(&object)) found.push_back(&object);
        });
    }
    return found;
}

SceneObject* ScreenDriver::Find(std::string_view path) const {
    const auto found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

// The path goes before the object. A target that is only a point has neither, so it ends in the
// error.
SceneObject& ScreenDriver::Get(const Target& target) const {
    if (SceneObject* object = target.Path.empty() ? target.Object : Find(target.Path)) return *object;
    throw Error("Nothing on the screen is called " + target.Path);
}

std::vector<std::string> ScreenDriver::Texts(const Target& target) const {
    std::vector<std::string> texts;
    Get(target).ForEachInTree([&](const SceneObject& object) {
        // Objects below the target may be switched off, so each label has to be running for its
        // text to count.
        if (const auto* label = object.Get<Label>(); label && label->Running()) texts.push_back(label->Text());
    });
    return texts;
}

std::string ScreenDriver::Text(const Target& target) const {
    const auto texts = Texts(target);
    if (texts.empty()) throw Error(Get(target).Path() + " shows no text");
    return texts.front();
}

Vec2 ScreenDriver::PointOf(const Target& target) const {
    // A bare point is taken as it is, without a check that it lies on the screen.
    if (target.Path.empty() && !target.Object) return target.Point;
    SceneObject& object = Get(target);
    // Matters for targets given as an object or component, as a path finds active objects only.
    if (!object.ActiveInScene()) throw Error(object.Path() + " is hidden");
    // Elements of a canvas have an area on the screen. Anything else is in the world and goes
    // through the main camera, by the first collider at or below it, or by its own position when
    // there is none.
    if (Canvas::Holding(object)) return Rect::Of(object).ScreenArea().Center();
    const auto* collider = object.GetInChildren<BoxCollider>();
    const Camera& camera = Required(_services.Resolve<World>().MainCamera(), "main camera");
    return camera.WorldToScreen(collider ? collider->WorldCenter() : object.Position());
}

bool ScreenDriver::Reaches(const Target& target) const {
    const Vec2 point = PointOf(target);
    const PixelSize size = _platform.Display().Size();
    // Clamping changes a point that is off the screen, so a difference means no finger could get
    // there. Points right on the edge pass.
    if (glm::clamp(point, Vec2(0), Vec2(size.Width, size.Height)) != point) return false;
    SceneObject* hit = _services.Resolve<Input>().Pick(point).Object;
    SceneObject& object = Get(target);
    // What is hit need not lie within the object: a label and the icon beside it in one button
    // share the handler that gets the press. The test for null below is needed because two objects
    // without a handler would otherwise compare as equal, and any hit would do.
    SceneObject* pressed = NearestListening<IPressHandler>(&object);
    return hit && (hit->IsWithin(object) || (pressed && NearestListening<IPressHandler>(hit) == pressed));
}

void ScreenDriver::Tap(const Target& target) {
    Hold(target, 0);
}

void ScreenDriver::Hold(const Target& target, float seconds) {
    // Worked out once, so the finger comes up where it went down even if the target has moved
    // meanwhile.
    const Vec2 point = PointOf(target);
    Touch(TouchPhase::Down, point);
    // Even a tap of 0 seconds runs one frame here, so the press and the release arrive in
    // different frames.
    Wait(seconds);
    Touch(TouchPhase::Up, point);
    Frames(2);
}

void ScreenDriver::Drag(const Target& from, Vec2 byPixels, float seconds) {
    const Vec2 start = PointOf(from);
    Stroke({{start, start + byPixels}}, seconds);
}

void ScreenDriver::Pinch(const Target& around, float from, float to, float seconds) {
    // The fingers lie on a level line, each half the distance from the middle: from 100 to 200,
    // they start 50 pixels to either side and end 100 to either side.
    const Vec2 middle = PointOf(around), half(.5f, 0);
    Stroke({{middle - half * from, middle - half * to}, {middle + half * from, middle + half * to}}, seconds);
}

void ScreenDriver::Stroke(const std::vector<std::pair<Vec2, Vec2>>& fingers, float seconds) {
    // Posts for all fingers before the frame runs, so that they move together. A finger's number
    // is its place in the list and stays the same from Down to Up.
    const auto touchAll = [&](TouchPhase phase, float share) {
        int finger = 0;
        for (const auto& [from, to] : fingers) Touch(phase, glm::mix(from, to, share), finger++);
        Frames();
    };
    touchAll(TouchPhase::Down, 0);
    // Counts from 1 so that the last move lands exactly on the end, with a share of 1. In .2
    // seconds that is 12 moves of a twelfth of the way each, and the release follows in the next
    // frame without a rest.
    for (int frame = 1, count = FramesFor(seconds); frame <= count; ++frame)
        touchAll(TouchPhase::Move, static_cast<float>(frame) / static_cast<float>(count));
    touchAll(TouchPhase::Up, 1);
    Frames();
}

void ScreenDriver::Wheel(const Target& over, float notches) {
    const Vec2 point = PointOf(over);
    _platform.Input().Post(RawWheel{notches, point.x, point.y});
    Frames(2);
}

void ScreenDriver::ScrollTo(const Target& target) {
    SceneObject& object = Get(target);
    auto& view = Required(object.GetInParents<ScrollView>(), "scroll view around " + object.Path());
    // How far the target's middle is from the view's, in the view's own units, which are also
    // those of UnitsPerNotch.
    const Vec2 offset = Rect::Of(object).AreaIn(view.GetRect()).Center() - view.GetRect().LocalArea().Center();
    // Coasting left over from an earlier gesture would add to the distance that the wheel is about
    // to cover.
    view.StopMovement();
    // One event carries the whole way, with fractions: an offset of two and a half times
    // UnitsPerNotch turns the wheel by 2.5 notches. The sign is reversed for a view that scrolls
    // sideways.
    Wheel(view, (view.Vertical ? offset.y : -offset.x) / ScrollView::UnitsPerNotch);
    // Gives the list 90 frames to arrive, after which any movement that is left is cut off so that
    // the target stays put for the next tap.
    Wait(1.5f);
    view.StopMovement();
}

void ScreenDriver::PressBack() {
    _platform.Input().Post(RawBackKey{});
    Frames(2);
}

void ScreenDriver::Touch(TouchPhase phase, Vec2 point, int finger) {
    _platform.Input().Post(RawTouch{phase, finger, point.x, point.y});
}

void ScreenDriver::Frames(int count) {
    FrameLoop loop(_platform, _engine);
    for (int frame = 0; frame < count; ++frame) loop.Step();
}

void ScreenDriver::Wait(float seconds) {
    Frames(FramesFor(seconds));
}

Bitmap ScreenDriver::Look() {
    if (!_platform.Display().HasGraphics()) throw InvalidOperationError("This platform was made without graphics");
    // Draws the current state without running a frame, so looking does not take in posted events.
    _engine.Draw();
    const PixelSize size = _platform.Display().Size();
    return ReadPixels({size.Width, size.Height});
}

} // namespace wardwell
