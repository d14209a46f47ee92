#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/scene/component.h"
#include "platform/input_queue.h"

namespace wardwell {

class Container;
class Engine;
class Platform;

/// Plays as a person does: looks at what is on the screen and touches it there, through the platform's input queue.
/// Every gesture runs the frames that it takes, and one more.
class ScreenDriver {
public:
    /// A path for `Find`, an object, a component, or a point in pixels.
    struct Target {
        Target(const char* path) : Path(path) {}
        Target(std::string path) : Path(std::move(path)) {}
        Target(SceneObject& object) : Object(&object) {}
        Target(const Component& component) : Object(&component.Object()) {}
        Target(Vec2 point) : Point(point) {}

        std::string Path;
        SceneObject* Object = nullptr;
        Vec2 Point{0};
    };

    ScreenDriver(Platform& platform, Engine& engine, Container& services)
        : _platform(platform), _engine(engine), _services(services) {}

    /// The active objects that have the path's last name and lie, at any depth, below objects with the names before it:
    /// "UIWindowShop/Close". In the order of the tree.
    std::vector<SceneObject*> FindAll(std::string_view path) const;
    /// The first of them; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// Like `Find`, but nothing is an error that names the path.
    SceneObject& Get(const Target& target) const;
    /// The texts of the active labels at and below the target, in the order of the tree.
    std::vector<std::string> Texts(const Target& target) const;
    /// The first of them.
    std::string Text(const Target& target) const;

    /// The middle of an element of a canvas, or of an object's collider in the world.
    Vec2 PointOf(const Target& target) const;
    /// Whether a tap there would come to the object: it is on the screen, and nothing covers it.
    bool Reaches(const Target& target) const;

    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    /// Lets go at full speed, so a list coasts on.
    void Drag(const Target& from, Vec2 byPixels, float seconds = .2f);
    /// Two fingers around a point, from one distance in pixels to another.
    void Pinch(const Target& around, float from, float to, float seconds = .2f);
    /// Positive notches scroll a list up, and zoom the world in.
    void Wheel(const Target& over, float notches);
    /// Turns the wheel until the target is as near to the middle of its scroll view as it gets.
    void ScrollTo(const Target& target);
    void PressBack();
    /// One raw event, and no frame.
    void Touch(TouchPhase phase, Vec2 point, int finger = 0);

    void Frames(int count = 1);
    void Wait(float seconds);

    // These need a platform with graphics.
    Bitmap Look();
    void Screenshot(const std::filesystem::path& file) { Look().SavePng(file); }

private:
    /// Moves each finger in a straight line.
    void Stroke(const std::vector<std::pair<Vec2, Vec2>>& fingers, float seconds);

    Platform& _platform;
    Engine& _engine;
    Container& _services;
};

} // namespace wardwell
