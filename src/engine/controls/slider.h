#pragma once

#include "base/event.h"
#include "engine/canvas/widget.h"
#include "engine/pointer/pointer.h"

namespace wardwell {

class FilledGraphic;

/// A value within a range, shown as a filled bar, a knob on a track, or both.
class Slider final : public Widget, public IPressHandler, public IDragHandler {
public:
    enum class Kind {
        /// Only shows its value.
        Progress,
        /// A tap flips it between its two ends, and a drag pushes it to one.
        Switch,
    };

    Kind Mode = Kind::Progress;
    /// Raised for every change of the value, by the player or by code.
    Event<float> Changed;

    void Read(FieldReader& read) override;

    float Min() const { return _min; }
    float Max() const { return _max; }
    /// Brings the value into the new range.
    void SetRange(float min, float max);
    float Value() const { return _value; }
    /// Limited to the range; what is not a number counts as the minimum.
    void SetValue(float value);
    /// The value as a share of the range; 0 when the range is empty.
    float Share() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

    bool HearsPresses() const override { return Mode == Kind::Switch; }
    bool HearsDrags() const override { return Mode == Kind::Switch; }
    void OnPointerClick(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void Start() override { Show(Share()); }
    void Update() override;
    void Show(float share);

    float _min = 0, _max = 1, _value = 0;
    float _shown = 0;
    Handle<FilledGraphic> _fill;
    Handle<SceneObject> _knob;
};

} // namespace wardwell
