#pragma once

#include "config/members.h"

namespace wardwell {

/// Tapping a unit of this type opens an offer.
struct UnitTypeOpenOfferConfig final : Config<"unitTypeOpenOffer"> {
    Id<ShopOfferConfig> OfferId;

    const ShopOfferConfig* OfferIdRef() const { return OfferId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// How a kind of person or vehicle looks, and its speed in distance units a millisecond.
struct UnitTypeConfig final : Config<"unitType"> {
    std::string Key;
    std::string Title;
    Id<ResourceConfig> ResourceId;
    ListOf<UnitTypeOpenOfferConfig> Components;
    std::int32_t MovingSpeed = 0;
    Id<BonusConfig> SpawnOnParkingBonusId;
    Id<SkillConfig> SpeedMultSkillId;
    std::int32_t UnitTypeId = 0;

    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    const BonusConfig* SpawnOnParkingBonusIdRef() const { return SpawnOnParkingBonusId.Resolve(); }
    const SkillConfig* SpeedMultSkillIdRef() const { return SpeedMultSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A goal that runs a spawning bonus at intervals.
struct IUnitGoalSpawnConfig : IConfig {
    Id<BonusConfig> SpawnUnitBonusId;
    std::int32_t SpawnInterval = 0;

    const BonusConfig* SpawnUnitBonusIdRef() const { return SpawnUnitBonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Spawns as many units as a skill says.
struct UnitGoalSpawnUnitsSkillConfig final : Config<"unitGoalSpawnUnitsSkill", IUnitGoalSpawnConfig> {
    Id<SkillConfig> SpawnAmountSkillId;

    const SkillConfig* SpawnAmountSkillIdRef() const { return SpawnAmountSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Spawns a number of units and waits until they have all left.
struct UnitGoalSpawnAndWaitUnitsCountConfig final : Config<"unitGoalSpawnAndWaitUnitsCount", IUnitGoalSpawnConfig> {
    std::int32_t SpawnAmount = 0;

    void Read(FieldReader& read) override;
};

/// Spawns as many units as a parameter says.
struct UnitGoalSpawnUnitsParamConfig final : Config<"unitGoalSpawnUnitsParam", IUnitGoalSpawnConfig> {
    Id<ParameterConfig> SpawnAmountParamId;
    std::int32_t SpawnCountLimit = 0;

    const ParameterConfig* SpawnAmountParamIdRef() const { return SpawnAmountParamId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Enters a room of one of these types.
struct UnitGoalVisitRoomConfig final : Config<"unitGoalVisitRoom"> {
    IdList<RoomTypeConfig> GoalRoomTypeIds;

    const std::vector<const RoomTypeConfig*>& GoalRoomTypeIdsList() const { return GoalRoomTypeIds.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Walks to one of these way points.
struct UnitGoalVisitWaypointConfig final : Config<"unitGoalVisitWaypoint"> {
    IdList<WayPointConfig> GoalWaypointIds;

    const std::vector<const WayPointConfig*>& GoalWaypointIdsList() const { return GoalWaypointIds.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Waits until a restriction holds.
struct UnitGoalRestrictionConfig final : Config<"unitGoalRestriction"> {
    Id<RestrictionConfig> RestrictionId;

    const RestrictionConfig* RestrictionIdRef() const { return RestrictionId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Waits for some milliseconds.
struct UnitGoalWaitTimeConfig final : Config<"unitGoalWaitTime"> {
    std::int32_t WaitTime = 0;

    void Read(FieldReader& read) override;
};

/// One step of a unit's visit, and the step that follows it.
struct UnitGoalConfig final : Config<"unitGoal"> {
    std::string Key;
    IdList<RoomTypeConfig> GoalRoomTypeIds;
    IdList<WayPointConfig> GoalWaypointIds;
    Id<RestrictionConfig> CompleteRestriction;
    OneOf<UnitGoalSpawnUnitsSkillConfig, UnitGoalSpawnAndWaitUnitsCountConfig, UnitGoalSpawnUnitsParamConfig,
          UnitGoalVisitRoomConfig, UnitGoalVisitWaypointConfig, UnitGoalRestrictionConfig, UnitGoalWaitTimeConfig>
        Goal;
    Id<UnitGoalConfig> NextGoalId;
    Id<BonusConfig> CompletionBonusId;

    const std::vector<const RoomTypeConfig*>& GoalRoomTypeIdsList() const { return GoalRoomTypeIds.Resolve(); }
    const std::vector<const WayPointConfig*>& GoalWaypointIdsList() const { return GoalWaypointIds.Resolve(); }
    const RestrictionConfig* CompleteRestrictionRef() const { return CompleteRestriction.Resolve(); }
    const UnitGoalConfig* NextGoalIdRef() const { return NextGoalId.Resolve(); }
    const BonusConfig* CompletionBonusIdRef() const { return CompletionBonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
