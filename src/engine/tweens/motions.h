#pragma once

#include "engine/canvas/widget.h"

namespace wardwell {

/// Eases an element in whenever it becomes active.
class Appear final : public Widget {
public:
    enum class Kind { Pop, Fade, Rise };

    Kind Way = Kind::Pop;
    float Duration = .25f;

    void Read(FieldReader& read) override;

private:
    void OnEnable() override { _began = Time().UnscaledNow; }
    void Adjust(const Rect& rect, Flourish& flourish) const override;

    double _began = 0;
};

/// Keeps an element moving for ever: a pointing hand, a pulsing badge, a busy wheel.
class Sway final : public Widget {
public:
    /// Seconds for one swing there and back.
    float Period = 1;
    /// How far a swing moves it, and by what share it grows and fades.
    Vec2 Move{0};
    float Grow = 0, Fade = 0;
    /// Degrees that it rocks to either side, and that it turns on clockwise in each period.
    float Rock = 0, Spin = 0;

    void Read(FieldReader& read) override;

private:
    void Adjust(const Rect& rect, Flourish& flourish) const override;
};

} // namespace wardwell
