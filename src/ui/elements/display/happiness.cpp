/*
 * Turns a value into a grade by counting the thresholds it has reached, and leaves it to the
 * subclass to show that grade as a sprite or a colour. Setup must come before any value.
 */
#include "ui/elements/display/happiness.h"

#include <algorithm>

#include "config/places/location_configs.h"
#include "engine/canvas/picture.h"
#include "engine/pictures/sprite_field.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void HappinessDisplay::Setup(const HappinessThresholdConfig* config) {
    _thresholdConfig = config;
    SetHappinessValue(0);
}

void HappinessDisplay::SetHappinessValue(float value) {
    if (!_thresholdConfig) throw Error("_thresholdConfig is not set yet!");
    // Without grades, the subtraction below would wrap round to a huge index.
    if (Grades() == 0) throw IndexOutOfRangeError(Object().Path() + " has no grades to show");

    const auto& thresholds = _thresholdConfig->HappinessThresholds;
    // Relies on ascending thresholds. A value equal to a threshold has reached it.
    const auto firstAbove = std::ranges::find_if(thresholds, [&](float threshold) { return threshold > value; });
    const std::size_t last = Grades() - 1;
    // With thresholds 10, 20, 30 and three grades, 20 gives grade 2, and 40 passes all three but
    // is held at 2. Inverted, both give grade 0.
    const std::size_t reached = std::min(static_cast<std::size_t>(firstAbove - thresholds.begin()), last);
    Show(_thresholdConfig->InvertedProgression ? last - reached : reached);
}

void UISmile::Read(FieldReader& read) {
    read("sprites", _sprites)("image", _image);
}

void UISmile::Show(std::size_t grade) {
    _image->SetSprite(_sprites[grade]);
}

void UIHappinessColorStatus::Read(FieldReader& read) {
    read("colors", _colors)("graphic", _graphic);
}

void UIHappinessColorStatus::Show(std::size_t grade) {
    _graphic->SetColor(_colors[grade]);
}

} // namespace wardwell
