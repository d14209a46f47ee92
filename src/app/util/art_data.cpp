/*
 * Maps template keys to the fields of the art notes. Each Read hands its keys and fields to the
 * reader in a chain, and no value is interpreted here.
 */
#include "app/util/art_data.h"

#include "engine/templates/template_fields.h"

namespace wardwell {

void ReadValue(const Json& json, CustomAnimationState::TypeOfVariable& type, ReadContext&) {
    // The names follow the order of the enumerators None, Greater and Less, so a change to one
    // list needs the same change in the other.
    ReadName(json, type, {"none", "greater", "less"});
}

void CustomAnimationState::Read(FieldReader& read) {
    read("stateName", StateName)("statesAnimation", StatesAnimation);
    read("motionSpeed", MotionSpeed)("motionDuration", MotionDuration);
    read("hasExitTime", HasExitTime)("exitTimeDuration", ExitTimeDuration)("fixedDuration", FixedDuration);
    read("transitionDuration", TransitionDuration)("transitionOffset", TransitionOffset);
    read("typeOfAnimationVariable", TypeOfAnimationVariable)("transitionValue", TransitionValue);
}

void CustomMateralPerObject::Read(FieldReader& read) {
    // The keys are part of the template format, spelling included. Correcting one here alone would
    // no longer match existing templates.
    read("inhirentMaterialPath", InhirentMaterialPath)("inhirentMaterial", InhirentMaterial);
}

void AnimatorControllerDatabase::Read(FieldReader& read) {
    read("database", Database)("databaseMaterials", DatabaseMaterials);
}

void IdlerDataBase::Read(FieldReader& read) {
    read("arrayOfClearObjects", ArrayOfClearObjects)("arrayOfInnerObjects", ArrayOfInnerObjects);
    read("emptyAsset", EmptyAsset)("wayPointDataObject", WayPointDataObject);
    read("previewFile", PreviewFile)("selectedRandomChar", SelectedRandomChar);
}

} // namespace wardwell
