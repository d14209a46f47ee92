/*
 * Binds the JSON properties of the hints that carry a target, each stored as an id that is
 * resolved on first use. Hints without properties have no Read here.
 */
#include "config/quests/hint_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void HintRoomTapConfig::Read(FieldReader& read) {
    read("roomTypeId", RoomTypeId)("localizationId", LocalizationId);
}

void HintCameraTargetConfig::Read(FieldReader& read) {
    read("cameraTargetId", CameraTargetId);
}

// Serves the four hints for a department's buttons: they add no properties, so their kind alone
// tells which button is meant.
void IHintCabinetConfig::Read(FieldReader& read) {
    read("cabinetTypeId", CabinetTypeId);
}

void HintBuyConstructionConfig::Read(FieldReader& read) {
    read("constructionId", ConstructionId);
}

void HintBuyNurseRoomConfig::Read(FieldReader& read) {
    read("roomTypeId", RoomTypeId);
}

void HintMoveToLocationConfig::Read(FieldReader& read) {
    read("locationId", LocationId);
}

void HintChooseStaffConfig::Read(FieldReader& read) {
    read("staffId", StaffId);
}

void HintBuyTherapyConfig::Read(FieldReader& read) {
    read("roomTypeId", RoomTypeId);
}

void HintSpeedUpFrameConfig::Read(FieldReader& read) {
    read("constructionFrame", ConstructionFrame);
}

void HintStaffManagerClickConfig::Read(FieldReader& read) {
    read("staffId", StaffId);
}

} // namespace wardwell
