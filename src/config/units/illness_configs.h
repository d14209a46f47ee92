#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// A department that an illness needs, and the least level that treats it.
struct IllnessRequiredCabinetConfig final : Config<"illnessRequiredCabinet"> {
    Id<CabinetTypeConfig> CabinetTypeId;
    std::int32_t MinLevel = 0;

    const CabinetTypeConfig* CabinetTypeIdRef() const { return CabinetTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// An illness: how it looks and which departments treat it, in visiting order.
struct IllnessConfig final : Config<"illness"> {
    std::string Key;
    LocalizedText Title;
    Id<ResourceConfig> IconId;
    std::vector<IllnessRequiredCabinetConfig> RequiredCabinets;
    LocalizedText LockedReason;
    std::string IllnessAppearanceSet;
    Id<ResourceConfig> UnitIllnessVFXResourceId;
    Id<ResourceConfig> UnitCureVFXResourceId;
    std::int32_t EpidemicType = 0;
    PriceConfig IllnessMoneyTreshold;

    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    const ResourceConfig* UnitIllnessVFXResourceIdRef() const { return UnitIllnessVFXResourceId.Resolve(); }
    const ResourceConfig* UnitCureVFXResourceIdRef() const { return UnitCureVFXResourceId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The illnesses that occur at a location.
struct IllnessSetConfig final : Config<"illnessSet"> {
    std::string Key;
    IdList<IllnessConfig> IllnessesIds;

    const std::vector<const IllnessConfig*>& IllnessesIdsList() const { return IllnessesIds.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
