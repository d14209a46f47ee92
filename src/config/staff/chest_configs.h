#pragma once

#include "config/members.h"

namespace wardwell {

/// A number that modifies a loot entry.
struct IChestLootEntryModConfig : IConfig {
    std::int32_t Value = 0;

    void Read(FieldReader& read) override;
};

/// Changes the entry's weight.
struct ChestLootEntryWeightModConfig final : Config<"chestLootEntryWeightMod", IChestLootEntryModConfig> {};

/// Changes the entry's least number of cards.
struct ChestLootEntryCardsMinModConfig final : Config<"chestLootEntryCardsMinMod", IChestLootEntryModConfig> {};

/// Changes the entry's greatest number of cards.
struct ChestLootEntryCardsMaxModConfig final : Config<"chestLootEntryCardsMaxMod", IChestLootEntryModConfig> {};

/// The least variance at which the entry applies.
struct ChestLootEntryMinVarianceConditionModConfig final
    : Config<"chestLootEntryMinVarianceConditionMod", IChestLootEntryModConfig> {};

/// The greatest variance at which the entry applies.
struct ChestLootEntryMaxVarianceConditionModConfig final
    : Config<"chestLootEntryMaxVarianceConditionMod", IChestLootEntryModConfig> {};

/// The chance of staff cards of one grade.
struct ChestLootEntryConfig final : Config<"chestLootEntry"> {
    Id<StaffGradeConfig> Grade;
    std::int32_t Weight = 0;
    ListOf<ChestLootEntryWeightModConfig, ChestLootEntryCardsMinModConfig, ChestLootEntryCardsMaxModConfig,
           ChestLootEntryMinVarianceConditionModConfig, ChestLootEntryMaxVarianceConditionModConfig>
        Modifiers;

    const StaffGradeConfig* GradeRef() const { return Grade.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A chest of staff cards.
struct ChestConfig final : Config<"chest"> {
    std::string Key;
    std::int32_t CardsCount = 0;
    ListOf<ChestLootEntryConfig> LootDefinitions;
    IdList<BonusConfig> OnOpenCommands;
    Id<LocalizationConfig> NameId;
    Id<ResourceConfig> View;

    const std::vector<const BonusConfig*>& OnOpenCommandsList() const { return OnOpenCommands.Resolve(); }
    const LocalizationConfig* NameIdRef() const { return NameId.Resolve(); }
    const ResourceConfig* ViewRef() const { return View.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
