/*
 * Binds the JSON properties of locations, their list entries, and buildings with the thresholds,
 * camera targets, paths and way points they use. References are stored as ids, and no other table
 * is needed to read a row unless the read is an audit.
 */
#include "config/places/location_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void ILocationViewConfig::Read(FieldReader& read) {
    read("locationNameLocatizationId", LocationNameLocatizationId)("locationImageId", LocationImageId);
}

void LocationViewCommonConfig::Read(FieldReader& read) {
    // The base reads the name and image ids that both kinds of entry share; without this call they
    // would stay empty for this kind. LocationViewComingSoonConfig adds no properties and uses the
    // base's Read as it is.
    ILocationViewConfig::Read(read);
    read("bonusValue", BonusValue)("newCabinetTypes", NewCabinetTypes);
}

void LocationConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("locationLevel", LocationLevel)("locationChangeBonusId", LocationChangeBonusId);
    read("price", Price)("order", Order)("skills", Skills)("constructionSetId", ConstructionSetId);
    // Outside an audit the view is only kept as JSON here; its kind is worked out at the first
    // call of View.
    read("illnessSetId", IllnessSetId)("view", View);
}

void BuildingConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("cameraTarget", CameraTarget)("resourceId", ResourceId);
    read("queueHappinessThresholdId", QueueHappinessThresholdId);
    read("carLotHappinessThresholdId", CarLotHappinessThresholdId);
    read("unitEntitiesHappinessThresholdId", UnitEntitiesHappinessThresholdId);
    read("workSpeedHappinessThresholdId", WorkSpeedHappinessThresholdId);
    read("spawnPhaseHappinessThresholdId", SpawnPhaseHappinessThresholdId)("pathfinderId", PathfinderId);
    read("ambientMusic", AmbientMusic)("ambientMusicFast", AmbientMusicFast);
}

void HappinessThresholdConfig::Read(FieldReader& read) {
    read("title", Title)("happinessThresholds", HappinessThresholds)("invertedProgression", InvertedProgression);
}

void CameraTargetConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title);
}

void PathfinderConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title);
}

void WayPointConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title);
}

} // namespace wardwell
