#pragma once

#include "config/members.h"

namespace wardwell {

/// A target for the firings of one trigger.
struct IQuestCriteriaTriggerConfig : IConfig {
    Id<TriggerConfig> TriggerId;
    BigNumber Count;

    const TriggerConfig* TriggerIdRef() const { return TriggerId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The counts with which a trigger fired add up to the target.
struct QuestCriteriaTriggerConfig final : Config<"questCriteriaTrigger", IQuestCriteriaTriggerConfig> {};

/// A trigger fired as many times as the target.
struct QuestCriteriaTriggerCountConfig final : Config<"questCriteriaTriggerCount", IQuestCriteriaTriggerConfig> {};

/// A department reaches a level.
struct QuestCriteriaCabinetLevelConfig final : Config<"questCriteriaCabinetLevel"> {
    Id<CabinetTypeConfig> CabinetTypeId;
    std::int32_t TargetLevel = 0;

    const CabinetTypeConfig* CabinetTypeIdRef() const { return CabinetTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The parking reaches a level.
struct QuestCriteriaParkingLevelConfig final : Config<"questCriteriaParkingLevel"> {
    std::int32_t TargetLevel = 0;

    void Read(FieldReader& read) override;
};

/// A department has a number of devices.
struct QuestCriteriaCabinetDeviceCountConfig final : Config<"questCriteriaCabinetDeviceCount"> {
    Id<CabinetTypeConfig> CabinetTypeId;
    std::int32_t DevicesCount = 0;

    const CabinetTypeConfig* CabinetTypeIdRef() const { return CabinetTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The reception has a number of nurses.
struct QuestCriteriaNurseCountConfig final : Config<"questCriteriaNurseCount"> {
    std::int32_t NurseCount = 0;

    void Read(FieldReader& read) override;
};

/// The player has earned an amount in all.
struct QuestCriteriaTotalMoneyConfig final : Config<"questCriteriaTotalMoney"> {
    Id<MoneyConfig> MoneyId;
    BigNumber Amount;

    const MoneyConfig* MoneyIdRef() const { return MoneyId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The wallet holds an amount.
struct QuestCriteriaMoneyConfig final : Config<"questCriteriaMoney"> {
    Id<MoneyConfig> MoneyId;
    BigNumber Amount;

    const MoneyConfig* MoneyIdRef() const { return MoneyId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A restriction holds.
struct QuestCriteriaRestrictionConfig final : Config<"questCriteriaRestriction"> {
    Id<RestrictionConfig> RestrictionId;

    const RestrictionConfig* RestrictionIdRef() const { return RestrictionId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A skill compares to a constant.
struct QuestCriteriaSkillConfig final : Config<"questCriteriaSkill"> {
    Id<SkillConfig> SkillId;
    std::string Compare;
    BigNumber Value;

    const SkillConfig* SkillIdRef() const { return SkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A parameter's target. It has no checker and never holds.
struct QuestCriteriaParameterConfig final : Config<"questCriteriaParameter"> {
    Id<ParameterConfig> ParameterId;
    std::int32_t ParameterTarget = 0;

    const ParameterConfig* ParameterIdRef() const { return ParameterId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A comparison about one staff member. These kinds have no checker and never hold.
struct IQuestCriteriaStaffConfig : IConfig {
    Id<StaffConfig> StaffId;
    std::string Compare;
    BigNumber Value;

    const StaffConfig* StaffIdRef() const { return StaffId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A comparison of how many of a staff member the player has.
struct QuestCriteriaStaffConfig final : Config<"questCriteriaStaff", IQuestCriteriaStaffConfig> {};

/// A comparison of a staff member's level.
struct QuestCriteriaStaffLevelConfig final : Config<"questCriteriaStaffLevel", IQuestCriteriaStaffConfig> {};

} // namespace wardwell
