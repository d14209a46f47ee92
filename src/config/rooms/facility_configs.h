/*
 * Describes the hospital's rooms other than departments as data that `Read` fills and accessors
 * look up. The reception and the parking are composed by id: one lists its desks, the other names
 * a cabinet for each of its two sides. The room kinds inherit key, room type, resource and
 * components from `IRoomConfig`, so a component on any of them is found through the same
 * `GetFirstComponent`.
 */
#pragma once

#include "config/members.h"
#include "config/rooms/room_config.h"

namespace wardwell {

/// The reception, with its nurse desks in buying order.
struct ReceptionConfig final : Config<"reception", IRoomConfig> {
    std::string Title;
    // `ReceptionRoomConfig` is defined only further down, which works because the id list needs no
    // more than its declaration at this point.
    IdList<ReceptionRoomConfig> Rooms;
    Id<SkillConfig> TimeBoostSkillId;

    const std::vector<const ReceptionRoomConfig*>& RoomsList() const { return Rooms.Resolve(); }
    const SkillConfig* TimeBoostSkillIdRef() const { return TimeBoostSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A nurse desk that is bought at the reception.
struct ReceptionRoomConfig final : Config<"receptionRoom"> {
    // Declared here because this struct, unlike the others in the file, does not derive from
    // `IRoomConfig` and so inherits no key.
    std::string Key;
    LocalizedText NurseName;
    LocalizedText NurseDescription;
    // Levels, earnings and upgrade prices are declared on this `CabinetConfig`; the desk itself
    // adds only its purchase price.
    Id<CabinetConfig> CabinetId;
    PriceConfig Price;
    Id<ResourceConfig> IconId;
    Id<SoundConfig> BuySound;
    Id<SoundConfig> UpgradeSound;
    BigNumber UpgradeSoundPlaybackChance;

    const CabinetConfig* CabinetIdRef() const { return CabinetId.Resolve(); }
    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    const SoundConfig* BuySoundRef() const { return BuySound.Resolve(); }
    const SoundConfig* UpgradeSoundRef() const { return UpgradeSound.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The parking, with the price of each of its levels.
struct ParkingConfig final : Config<"parking", IRoomConfig> {
    std::string Title;
    // Reuses `DeviceConfig`, whose one declared member is a price, so reordering the entries moves
    // prices between levels.
    std::vector<DeviceConfig> Levels;
    std::int32_t GroundParkingMaxCarsAmount = 0;
    Id<ResourceConfig> UiDeviceResourceId;
    Id<SoundConfig> UiWorkingDeviceSound;
    // Names a room in its own right, with its own `Key` and `RoomTypeId` apart from those of the
    // parking.
    Id<ParkingCabinetConfig> CarParkingCabinetId;
    Id<ParkingCabinetConfig> PassengerParkingCabinetId;

    const ResourceConfig* UiDeviceResourceIdRef() const { return UiDeviceResourceId.Resolve(); }
    const SoundConfig* UiWorkingDeviceSoundRef() const { return UiWorkingDeviceSound.Resolve(); }
    const ParkingCabinetConfig* CarParkingCabinetIdRef() const { return CarParkingCabinetId.Resolve(); }
    const ParkingCabinetConfig* PassengerParkingCabinetIdRef() const { return PassengerParkingCabinetId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The car side or the passenger side of a parking.
struct ParkingCabinetConfig final : Config<"parkingCabinet", IRoomConfig> {
    std::string Title;
    Id<BonusConfig> SpawnPassengerBonusId;
    std::int32_t LineLength = 0;

    const BonusConfig* SpawnPassengerBonusIdRef() const { return SpawnPassengerBonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The pharmacy, which fills up with a share of the hospital's earnings.
struct DrugStoreConfig final : Config<"drugStore", IRoomConfig> {
    std::string Title;
    Id<SoundConfig> WorkCompleteSound;
    // Counted in seconds, whereas `TimeToBuild` in `ConstructionFrameConfig` is in milliseconds;
    // convert before comparing the two.
    float MinWorkTimeSeconds = 0;
    float MaxWorkTimeSeconds = 0;
    float TotalIncomePercent = 0;
    Id<TriggerConfig> TakeIncomeTriggerId;
    Id<SoundConfig> TakeIncomeSoundId;

    const SoundConfig* WorkCompleteSoundRef() const { return WorkCompleteSound.Resolve(); }
    const TriggerConfig* TakeIncomeTriggerIdRef() const { return TakeIncomeTriggerId.Resolve(); }
    const SoundConfig* TakeIncomeSoundIdRef() const { return TakeIncomeSoundId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The building site that holds a slot for `TimeToBuild` milliseconds.
struct ConstructionFrameConfig final : Config<"constructionFrame", IRoomConfig> {
    std::string Title;
    std::string AnalyticsKey;
    Id<LocalizationConfig> NameId;
    Id<LocalizationConfig> DescriptionId;
    // A 32-bit float holds every whole number only up to 16,777,216, which in milliseconds is
    // about 4.66 hours; longer times are rounded to steps of 2 ms or more.
    float TimeToBuild = 0;
    Id<SoundConfig> WorkingSound;
    Id<SoundConfig> WorkCompleteSound;
    Id<ResourceConfig> UiDeviceResourceId;
    Id<SoundConfig> UiWorkingDeviceSound;

    const LocalizationConfig* NameIdRef() const { return NameId.Resolve(); }
    const LocalizationConfig* DescriptionIdRef() const { return DescriptionId.Resolve(); }
    const SoundConfig* WorkingSoundRef() const { return WorkingSound.Resolve(); }
    const SoundConfig* WorkCompleteSoundRef() const { return WorkCompleteSound.Resolve(); }
    const ResourceConfig* UiDeviceResourceIdRef() const { return UiDeviceResourceId.Resolve(); }
    const SoundConfig* UiWorkingDeviceSoundRef() const { return UiWorkingDeviceSound.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
