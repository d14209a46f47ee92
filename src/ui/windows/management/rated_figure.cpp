/*
 * Binds a label, a face and a colour found under one object, then feeds the face and the colour
 * the same thresholds and value so that they agree.
 */
#include "ui/windows/management/rated_figure.h"

#include "app/services/localization/localization_manager.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/display/happiness.h"

namespace wardwell {

void ReadValue(const Json& json, RatedFigure& figure, ReadContext& context) {
    const SceneObject& holder = Required(ReadObjectReference(json, context), "The object of a rated figure");
    // The label is found by its object's name and the other two by type, so renaming "Value"
    // breaks the template.
    figure._text = Required(holder.Search("Value"), "The value of a rated figure").Require<Label>();
    figure._smile = holder.GetInChildren<UISmile>();
    figure._colorStatus = holder.GetInChildren<UIHappinessColorStatus>();
}

void RatedFigure::Setup(const HappinessThresholdConfig* thresholds) const {
    _smile->Setup(thresholds);
    _colorStatus->Setup(thresholds);
}

// Text and value are separate: a label can read "3/12" while the rating gets 25.
void RatedFigure::Show(std::string_view text, float value) const {
    _text->SetText(text);
    _smile->SetHappinessValue(value);
    _colorStatus->SetHappinessValue(value);
}

std::string PerMinute(const FormatArgument& amount, const ILocalizationResolver& localization) {
    return Format("{0}/{1}", amount, localization.GetText("uiSuffixMin"));
}

} // namespace wardwell
