#include "config/economy/criteria_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void CriteriaParamConfig::Read(FieldReader& read) {
    read("paramId", ParamId)("compare", Compare)("value", Value);
}

void CriteriaPlatformConfig::Read(FieldReader& read) {
    read("platformEnabled", PlatformEnabled);
}

void CriteriaTimerConfig::Read(FieldReader& read) {
    read("timerId", TimerId)("invert", Invert);
}

} // namespace wardwell
