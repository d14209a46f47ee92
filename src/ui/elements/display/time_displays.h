#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "world/views/rooms/progress_timer.h"

namespace wardwell {

class FilledGraphic;
class Label;
class Panel;
class TimeSpanShortener;

/// A duration as text.
class UITimer final : public Component {
public:
    explicit UITimer(const TimeSpanShortener& shortener) : _shortener(shortener) {}

    void Read(FieldReader& read) override;
    void SetContent(std::chrono::milliseconds span);

private:
    const TimeSpanShortener& _shortener;
    Handle<Label> _caption;
};

/// The time that is left, over a bar that fills as it runs out.
class UIProgressTimer final : public Component, public IProgressTimer {
public:
    explicit UIProgressTimer(const TimeSpanShortener& shortener) : _shortener(shortener) {}

    void Read(FieldReader& read) override;
    void SetContent(std::int64_t totalTicks, std::chrono::milliseconds remaining) override;

private:
    const TimeSpanShortener& _shortener;
    Handle<Label> _caption;
    Handle<FilledGraphic> _progressBar;
};

/// A dial with a caption in its middle and a marker that goes round with the progress.
class UIRadialProgress final : public Component {
public:
    void Read(FieldReader& read) override;
    void SetContent(std::string_view caption, float progress);

private:
    Handle<Label> _caption;
    Handle<FilledGraphic> _fill;
    Handle<SceneObject> _marker;
    /// The panel on the marker, whose shadow must fall the same way however it is turned.
    Handle<Panel> _shadow;
    Vec2 _shadowOffset{0};
};

} // namespace wardwell
