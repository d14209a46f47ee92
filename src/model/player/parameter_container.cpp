/*
 * Reads and writes counters by the key of their config. Changes go through `SetParameterValue`,
 * which keeps zeros out of the map and reports the parameter that blocks saving to analytics.
 * Loading fills the map directly and so sends no event.
 */
#include "model/player/parameter_container.h"

#include "base/format.h"
#include "base/numeric.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/services/analytics_service.h"

namespace wardwell {

void ParameterContainer::AddParameterValue(const ParameterConfig* config, std::int64_t value) {
    if (!config)
        throw NullReferenceError(
            Format("Can't add value {0} to null ParameterConfig! Check what you're trying to change!", value));
    // Goes through the setter, so a sum of 0 also removes the entry: 3 plus -3 leaves no key
    // behind, and the counter reads 0 again.
    SetParameterValue(config, WrappingAdd(GetParameterValue(config), value));
}

void ParameterContainer::SetParameterValue(const ParameterConfig* config, std::int64_t value) {
    if (!config)
        throw NullReferenceError(
            Format("Can't set value {0} for null ParameterConfig! Check what you're trying to set!", value));
    // A missing key already reads as 0, so storing a zero would only enlarge the save.
    if (value == 0)
        _parameterValues.Remove(config->Key);
    else
        _parameterValues[config->Key] = value;

    // Sent on each write to this parameter, even when the value stays the same. A negative value
    // counts as unlocked, just as 0 does.
    if (config->Key == _configManager.Constant().BlockSaveStateParameterId)
        _analytics.SendEvent(value > 0 ? "save_progress_locked" : "save_progress_unlocked");
}

std::int64_t ParameterContainer::GetParameterValue(const ParameterConfig* config) const {
    if (!config) throw NullReferenceError("Can't get value for null ParameterConfig! Check what you're trying to get!");
    const auto* value = _parameterValues.Find(config->Key);
    return value ? *value : 0;
}

void ParameterContainer::SetupFromDecoder(const IParameterContainerDecoder& decoder) {
    decoder.DecodeValues(_parameterValues);
}

void ParameterContainer::Encode(IEncoder& encoder) const {
    encoder.Encode("Parameters", _parameterValues);
}

} // namespace wardwell
