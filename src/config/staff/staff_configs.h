/*
 * Describes staff members, their grades, the price of their levels and the boosts they bring. A
 * `StaffConfig` points by id to one grade and one bonus ladder, and has lists of its upgrade costs
 * and of its own boosts. The ladder lists levels, each with a single boost of the skill or the
 * offline-time kind. Read fills the members first; links stay ids until a `Ref` method resolves
 * them, so those methods are of use only after reading.
 */
#pragma once

#include "config/members.h"

namespace wardwell {

/// A staff member's contribution to a skill.
struct StaffBoostSkillConfig final : Config<"staffBoostSkill"> {
    Id<SkillConfig> SkillId;
    // A 32-bit whole number, unlike the `BigNumber` that `SkillValueConfig` uses for its
    // contribution to a skill.
    std::int32_t Value = 0;
    bool CurrentCabinetOnly = false;
    Id<ResourceConfig> IconId;
    Id<LocalizationConfig> DescriptionId;

    const SkillConfig* SkillIdRef() const { return SkillId.Resolve(); }
    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    const LocalizationConfig* DescriptionIdRef() const { return DescriptionId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The milliseconds for which a director keeps the hospital earning.
struct StaffBoostOfflineTimeConfig final : Config<"staffBoostOfflineTime"> {
    // No skill id stands beside this value, because the row's type alone says what it counts.
    std::int32_t Value = 0;
    Id<ResourceConfig> IconId;
    Id<LocalizationConfig> DescriptionId;

    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    const LocalizationConfig* DescriptionIdRef() const { return DescriptionId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The cost of one staff level.
struct StaffUpgradeCostConfig final : Config<"staffUpgradeCost"> {
    std::int32_t Level = 0;
    std::int32_t CardsCost = 0;
    // The currency is a link to a `MoneyConfig` row, so `MoneyCost` means nothing without it.
    Id<MoneyConfig> MoneyType;
    BigNumber MoneyCost;

    const MoneyConfig* MoneyTypeRef() const { return MoneyType.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A doctor or a director.
struct StaffConfig final : Config<"staff"> {
    std::string Key;
    std::string Title;
    bool IsActive = false;
    std::string Type;
    // `StaffBonusConfig` is defined further down, which works because the id needs only the type's
    // name here, not its members.
    Id<StaffBonusConfig> Bonus;
    // Each entry carries its own `Level`, so a cost can be matched to a level without relying on
    // its place in the list.
    ListOf<StaffUpgradeCostConfig> StaffUpgradeCost;
    Id<StaffGradeConfig> Grade;
    std::int32_t UnlockChance = 0;
    std::int32_t DropChance = 0;
    Id<LocalizationConfig> NameId;
    Id<LocalizationConfig> PositionId;
    Id<LocalizationConfig> DescriptionId;
    Id<ResourceConfig> ResourceId;
    ListOf<StaffBoostSkillConfig, StaffBoostOfflineTimeConfig> Skills;

    const StaffBonusConfig* BonusRef() const { return Bonus.Resolve(); }
    const StaffGradeConfig* GradeRef() const { return Grade.Resolve(); }
    const LocalizationConfig* NameIdRef() const { return NameId.Resolve(); }
    const LocalizationConfig* PositionIdRef() const { return PositionId.Resolve(); }
    const LocalizationConfig* DescriptionIdRef() const { return DescriptionId.Resolve(); }
    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A rarity of staff.
struct StaffGradeConfig final : Config<"staffGrade"> {
    std::string Key;
    std::string GradeTitle;
    Id<LocalizationConfig> NameId;
    // This is the id of a localization row, though the name lacks the usual suffix; `GradeTitle`
    // above is plain text.
    Id<LocalizationConfig> CardsShopGradeName;
    std::string StaffCardStyleKey;
    std::int32_t GradeLevel = 0;

    const LocalizationConfig* NameIdRef() const { return NameId.Resolve(); }
    const LocalizationConfig* CardsShopGradeNameRef() const { return CardsShopGradeName.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The boost of one staff level.
struct StaffBonusPerLevelConfig final : Config<"staffBonusPerLevel"> {
    std::int32_t Level = 0;
    // Holds one boost, where `StaffConfig::Skills` holds a list of the same two types. A new kind
    // of boost must be added to both declarations to be accepted in both places.
    OneOf<StaffBoostSkillConfig, StaffBoostOfflineTimeConfig> Skill;

    void Read(FieldReader& read) override;
};

/// A ladder of boosts by staff level.
struct StaffBonusConfig final : Config<"staffBonus"> {
    std::string Key;
    std::string Title;
    ListOf<StaffBonusPerLevelConfig> SkillsPerLevel;
    Id<ResourceConfig> IconId;
    Id<LocalizationConfig> ValueUiPostfix;

    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    const LocalizationConfig* ValueUiPostfixRef() const { return ValueUiPostfix.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
