#pragma once

#include "config/members.h"

namespace wardwell {

/// Holds when a player parameter compares to a constant.
struct CriteriaParamConfig final : Config<"criteriaParam"> {
    Id<ParameterConfig> ParamId;
    std::string Compare;
    std::int32_t Value = 0;

    const ParameterConfig* ParamIdRef() const { return ParamId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Holds on the named platform.
struct CriteriaPlatformConfig final : Config<"criteriaPlatform"> {
    std::string PlatformEnabled;

    void Read(FieldReader& read) override;
};

/// Holds while a timer runs or, inverted, while it does not.
struct CriteriaTimerConfig final : Config<"criteriaTimer"> {
    Id<TimerConfig> TimerId;
    bool Invert = false;

    const TimerConfig* TimerIdRef() const { return TimerId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
