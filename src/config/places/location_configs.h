#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"
#include "config/staff/skill_configs.h"

namespace wardwell {

/// A location's entry in the location list.
struct ILocationViewConfig : IConfig {
    Id<LocalizationConfig> LocationNameLocatizationId;
    Id<ResourceConfig> LocationImageId;

    const LocalizationConfig* LocationNameLocatizationIdRef() const { return LocationNameLocatizationId.Resolve(); }
    const ResourceConfig* LocationImageIdRef() const { return LocationImageId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The entry of a location that can be moved to.
struct LocationViewCommonConfig final : Config<"locationViewCommon", ILocationViewConfig> {
    float BonusValue = 0;
    IdList<CabinetTypeConfig> NewCabinetTypes;

    const std::vector<const CabinetTypeConfig*>& NewCabinetTypesList() const { return NewCabinetTypes.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The entry of a location that is only announced.
struct LocationViewComingSoonConfig final : Config<"locationViewComingSoon", ILocationViewConfig> {};

/// A place for the hospital: what moving there costs, and what is built and treated there.
struct LocationConfig final : Config<"location"> {
    std::string Key;
    std::string Title;
    std::int32_t LocationLevel = 0;
    Id<BonusConfig> LocationChangeBonusId;
    PriceConfig Price;
    std::int32_t Order = 0;
    std::vector<SkillValueConfig> Skills;
    Id<ConstructionSetConfig> ConstructionSetId;
    Id<IllnessSetConfig> IllnessSetId;
    OneOf<LocationViewCommonConfig, LocationViewComingSoonConfig> View;

    const BonusConfig* LocationChangeBonusIdRef() const { return LocationChangeBonusId.Resolve(); }
    const ConstructionSetConfig* ConstructionSetIdRef() const { return ConstructionSetId.Resolve(); }
    const IllnessSetConfig* IllnessSetIdRef() const { return IllnessSetId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A building's scene, paths, music and indicator bands.
struct BuildingConfig final : Config<"building"> {
    std::string Key;
    std::string Title;
    Id<CameraTargetConfig> CameraTarget;
    Id<ResourceConfig> ResourceId;
    Id<HappinessThresholdConfig> QueueHappinessThresholdId;
    Id<HappinessThresholdConfig> CarLotHappinessThresholdId;
    Id<HappinessThresholdConfig> UnitEntitiesHappinessThresholdId;
    Id<HappinessThresholdConfig> WorkSpeedHappinessThresholdId;
    Id<HappinessThresholdConfig> SpawnPhaseHappinessThresholdId;
    Id<PathfinderConfig> PathfinderId;
    Id<MusicConfig> AmbientMusic;
    Id<MusicConfig> AmbientMusicFast;

    const CameraTargetConfig* CameraTargetRef() const { return CameraTarget.Resolve(); }
    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    const HappinessThresholdConfig* QueueHappinessThresholdIdRef() const { return QueueHappinessThresholdId.Resolve(); }
    const HappinessThresholdConfig* CarLotHappinessThresholdIdRef() const {
        return CarLotHappinessThresholdId.Resolve();
    }
    const HappinessThresholdConfig* UnitEntitiesHappinessThresholdIdRef() const {
        return UnitEntitiesHappinessThresholdId.Resolve();
    }
    const HappinessThresholdConfig* WorkSpeedHappinessThresholdIdRef() const {
        return WorkSpeedHappinessThresholdId.Resolve();
    }
    const HappinessThresholdConfig* SpawnPhaseHappinessThresholdIdRef() const {
        return SpawnPhaseHappinessThresholdId.Resolve();
    }
    const PathfinderConfig* PathfinderIdRef() const { return PathfinderId.Resolve(); }
    const MusicConfig* AmbientMusicRef() const { return AmbientMusic.Resolve(); }
    const MusicConfig* AmbientMusicFastRef() const { return AmbientMusicFast.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The ascending limits of an indicator's colour bands.
struct HappinessThresholdConfig final : Config<"happinessThreshold"> {
    std::string Title;
    std::vector<float> HappinessThresholds;
    bool InvertedProgression = false;

    void Read(FieldReader& read) override;
};

/// A named object that the camera can look at.
struct CameraTargetConfig final : Config<"cameraTarget"> {
    std::string Key;
    std::string Title;

    void Read(FieldReader& read) override;
};

/// The name of a path file.
struct PathfinderConfig final : Config<"pathfinder"> {
    std::string Key;
    std::string Title;

    void Read(FieldReader& read) override;
};

/// The name of a node that goals may lead to.
struct WayPointConfig final : Config<"wayPoint"> {
    std::string Key;
    std::string Title;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
