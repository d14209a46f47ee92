#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// Fixes the building slot that rooms of this type stand in.
struct RoomTypeConfig final : Config<"roomType"> {
    std::string Key;
    std::int32_t SlotIndex = 0;
    Id<TriggerConfig> OpenWindowTriggerId;

    const TriggerConfig* OpenWindowTriggerIdRef() const { return OpenWindowTriggerId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Runs a bonus whenever the room is added to the hospital.
struct RoomBornBonusConfig final : Config<"roomBornBonus"> {
    Id<BonusConfig> BonusId;

    const BonusConfig* BonusIdRef() const { return BonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Contributes to a skill for as long as the room stands.
struct CabinetComponentSkillConfig final : Config<"cabinetComponentSkill"> {
    Id<SkillConfig> SkillId;
    BigNumber Value;

    const SkillConfig* SkillIdRef() const { return SkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The room's text on the reputation panel.
struct CabinetComponentDescriptionConfig final : Config<"cabinetComponentDescription"> {
    Id<LocalizationConfig> LocalizationId;

    const LocalizationConfig* LocalizationIdRef() const { return LocalizationId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The illness that the room lets the hospital treat.
struct CabinetComponentIllnessUnlockConfig final : Config<"cabinetComponentIllnessUnlock"> {
    Id<IllnessConfig> IllnessId;

    const IllnessConfig* IllnessIdRef() const { return IllnessId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Marks a room whose devices hint at their work.
struct CabinetComponentDeviceWorkHintConfig final : Config<"cabinetComponentDeviceWorkHint"> {};

/// The next-bonus figure on the reputation panel.
struct CabinetComponentViewMarketingConfig final : Config<"cabinetComponentViewMarketing"> {
    float NextCabinetDeltaProfit = 0;

    void Read(FieldReader& read) override;
};

/// What every kind of room has.
struct IRoomConfig : IConfig {
    std::string Key;
    Id<RoomTypeConfig> RoomTypeId;
    Id<ResourceConfig> ResourceId;
    ListOf<RoomBornBonusConfig, CabinetComponentSkillConfig, CabinetComponentDescriptionConfig,
           CabinetComponentIllnessUnlockConfig, CabinetComponentDeviceWorkHintConfig,
           CabinetComponentViewMarketingConfig>
        Components;

    const RoomTypeConfig* RoomTypeIdRef() const { return RoomTypeId.Resolve(); }
    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    template <class T>
    const T* GetFirstComponent() const {
        return Components.First<T>();
    }
    void Read(FieldReader& read) override;
};

/// The price of one more device, or of one more parking level.
struct DeviceConfig final : Config<"device"> {
    PriceConfig Price;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
