/*
 * Describes hospital departments as plain data filled by `Read`. `CabinetConfig` is one tier and
 * links to its successor through `NextCabinetId`; `CabinetTypeConfig` holds what the tiers share
 * and is reached from a tier through `CabinetTypeId`. Links to other configs are stored as ids and
 * turned into pointers by the `...Ref` and `...List` accessors, so `Read` has to fill an id before
 * its accessor is of use. Small parts that belong to one department, such as its devices and staff
 * offers, are held by value instead.
 */
#pragma once

#include "config/members.h"
#include "config/rooms/room_config.h"

namespace wardwell {

/// Level n costs `Base` times `Multiplier` to the power n.
struct CabinetUpgradeCostFunctionConfig final : Config<"cabinetUpgradeCostFunction"> {
    BigNumber Base;
    // A growth factor and not a percentage: by the formula above, a `Base` of 100 and a
    // `Multiplier` of 1.5 make level 2 cost 100 * 1.5 * 1.5 = 225.
    float Multiplier = 0;

    void Read(FieldReader& read) override;
};

/// Level n costs the n-th number of a money sequence.
struct CabinetUpgradeCostTableConfig final : Config<"cabinetUpgradeCostTable"> {
    // The prices themselves live in the sequence, so tiers that store the same id share one table,
    // and a change to it reaches all of them.
    Id<MoneySequenceConfig> CostMoneySequenceId;

    const MoneySequenceConfig* CostMoneySequenceIdRef() const { return CostMoneySequenceId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// One tier of a department: its levels, earnings, prices and work time.
struct CabinetConfig final : Config<"cabinet", IRoomConfig> {
    LocalizedText Title;
    Id<ResourceConfig> DeviceResourceId;
    Id<SoundConfig> WorkingDeviceSound;
    Id<SoundConfig> WorkCompleteDeviceSound;
    Id<ResourceConfig> UiDeviceResourceId;
    Id<SoundConfig> UiWorkingDeviceSound;
    // Differs from the inherited `RoomTypeId`: this id leads to the department's shared data, that
    // one to the building slot.
    Id<CabinetTypeConfig> CabinetTypeId;
    // Refers to the same struct, so tiers can form a chain; an id is used because a struct cannot
    // contain itself by value.
    Id<CabinetConfig> NextCabinetId;
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    float MoneyVisualMultiplier = 0;
    float ProfitMutiplier = 0;
    BigNumber ProfitBase;
    BigNumber ProfitLevelMultiplier;
    BigNumber UpgradeCostBase;
    float UpgradeCostMultiplier = 0;
    // Holds either a formula or a table, so code that works out a price from it has to handle
    // both. A further kind has to be added to this list as well.
    OneOf<CabinetUpgradeCostFunctionConfig, CabinetUpgradeCostTableConfig> CabinetUpgradeCost;
    float TimeBase = 0;
    float TimeLevelDenominator = 0;
    BigNumber TimeUpgradeCostBase;
    float TimeUpgradeCostMultiplier = 0;

    const ResourceConfig* DeviceResourceIdRef() const { return DeviceResourceId.Resolve(); }
    const SoundConfig* WorkingDeviceSoundRef() const { return WorkingDeviceSound.Resolve(); }
    const SoundConfig* WorkCompleteDeviceSoundRef() const { return WorkCompleteDeviceSound.Resolve(); }
    const ResourceConfig* UiDeviceResourceIdRef() const { return UiDeviceResourceId.Resolve(); }
    const SoundConfig* UiWorkingDeviceSoundRef() const { return UiWorkingDeviceSound.Resolve(); }
    const CabinetTypeConfig* CabinetTypeIdRef() const { return CabinetTypeId.Resolve(); }
    const CabinetConfig* NextCabinetIdRef() const { return NextCabinetId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A doctor who may work in a department, and the offer that sells them.
struct CabinetStaffOfferConfig final : Config<"cabinetStaffOffer"> {
    // A single id, so a doctor sold through two offers needs two entries in
    // `AvailableStaffOffers`.
    Id<ShopOfferConfig> StaffOffers;
    Id<StaffConfig> StaffID;

    const ShopOfferConfig* StaffOffersRef() const { return StaffOffers.Resolve(); }
    const StaffConfig* StaffIDRef() const { return StaffID.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Treatments end only when the player taps the device.
struct DeviceMechanicClickOnUnitConfig final : Config<"deviceMechanicClickOnUnit"> {
    Id<TriggerConfig> OnClickTriggerId;
    IdList<SoundConfig> OnUnitReleaseSounds;

    const TriggerConfig* OnClickTriggerIdRef() const { return OnClickTriggerId.Resolve(); }
    // Gives a read-only reference and not a copy; a caller that wants to reorder or filter the
    // sounds has to copy the list first.
    const std::vector<const SoundConfig*>& OnUnitReleaseSoundsList() const { return OnUnitReleaseSounds.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Opening the cabinet shows the pharmacy window.
struct DeviceMechanicClickOnCabinetConfig final : Config<"deviceMechanicClickOnCabinet"> {};

/// What a department keeps across its tiers.
struct CabinetTypeConfig final : Config<"cabinetType"> {
    std::string Key;
    std::string AnalyticsKey;
    std::string Title;
    std::int32_t Order = 0;
    // `DeviceConfig` declares nothing but a price, so this works as a price list, and reordering
    // it changes which price is found at which index.
    std::vector<DeviceConfig> Devices;
    std::int32_t MaxTimerUpgrades = 0;
    Id<ResourceConfig> CabinetTypeIconId;
    Id<LocalizationConfig> CabinetTypeNameLocatizationId;
    Id<ResourceConfig> DoctorIconId;
    LocalizedText DoctorName;
    LocalizedText DoctorDescription;
    // Held by value, which is why `CabinetStaffOfferConfig` is defined above this struct.
    std::vector<CabinetStaffOfferConfig> AvailableStaffOffers;
    Id<SkillConfig> TimeBoostSkillId;
    Id<BonusConfig> TimeBoostBonusId;
    PriceConfig TimeBoostPrice;
    Id<ResourceConfig> TimeBoostHudIconId;
    Id<ResourceConfig> TimeBoostWindowIconId;
    LocalizedText TimeBoostDescription;
    std::int32_t LineLength = 0;
    std::int32_t NumDevicesAtCreate = 0;
    // The unit kind carries a trigger and sounds; the cabinet kind declares no members, so the
    // choice of kind is all it tells.
    OneOf<DeviceMechanicClickOnUnitConfig, DeviceMechanicClickOnCabinetConfig> DeviceMechanic;
    Id<BonusConfig> PostProcessBonusId;
    Id<SkillConfig> TimeMultSkillId;
    Id<SkillConfig> UpgradePriceMultiplierSkillId;

    const ResourceConfig* CabinetTypeIconIdRef() const { return CabinetTypeIconId.Resolve(); }
    const LocalizationConfig* CabinetTypeNameLocatizationIdRef() const {
        return CabinetTypeNameLocatizationId.Resolve();
    }
    const ResourceConfig* DoctorIconIdRef() const { return DoctorIconId.Resolve(); }
    const SkillConfig* TimeBoostSkillIdRef() const { return TimeBoostSkillId.Resolve(); }
    const BonusConfig* TimeBoostBonusIdRef() const { return TimeBoostBonusId.Resolve(); }
    const ResourceConfig* TimeBoostHudIconIdRef() const { return TimeBoostHudIconId.Resolve(); }
    const ResourceConfig* TimeBoostWindowIconIdRef() const { return TimeBoostWindowIconId.Resolve(); }
    const BonusConfig* PostProcessBonusIdRef() const { return PostProcessBonusId.Resolve(); }
    const SkillConfig* TimeMultSkillIdRef() const { return TimeMultSkillId.Resolve(); }
    const SkillConfig* UpgradePriceMultiplierSkillIdRef() const { return UpgradePriceMultiplierSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The room types of the listed departments, in display order.
struct CabinetListerConfig final : Config<"cabinetLister"> {
    std::string Title;
    // Holds room types and not `CabinetConfig` tiers, so an entry does not depend on which tier of
    // the department is in use.
    IdList<RoomTypeConfig> Cabinets;

    const std::vector<const RoomTypeConfig*>& CabinetsList() const { return Cabinets.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
