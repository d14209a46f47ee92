#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "base/json_fwd.h"
#include "engine/scene/handle.h"

namespace wardwell {

class ILocalizationResolver;
class Label;
class UIHappinessColorStatus;
class UISmile;
struct HappinessThresholdConfig;
struct ReadContext;

/// A figure with a face and a colour that say how good it is. As a template field, it names the object that holds all
/// three.
class RatedFigure {
public:
    void Setup(const HappinessThresholdConfig* thresholds) const;
    void Show(std::string_view text, float value) const;

    friend void ReadValue(const Json& json, RatedFigure& figure, ReadContext& context);

private:
    Handle<Label> _text;
    Handle<UISmile> _smile;
    Handle<UIHappinessColorStatus> _colorStatus;
};

/// "12/min".
std::string PerMinute(const FormatArgument& amount, const ILocalizationResolver& localization);

} // namespace wardwell
