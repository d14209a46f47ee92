/*
 * Pairs the field names of illness rows with the members they fill, from the cabinets an illness
 * needs to the sets that group illnesses.
 */
#include "config/units/illness_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void IllnessRequiredCabinetConfig::Read(FieldReader& read) {
    read("cabinetTypeId", CabinetTypeId)("minLevel", MinLevel);
}

void IllnessConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("iconId", IconId)("requiredCabinets", RequiredCabinets);
    read("lockedReason", LockedReason)("illnessAppearanceSet", IllnessAppearanceSet);
    read("unitIllnessVFXResourceId", UnitIllnessVFXResourceId)("unitCureVFXResourceId", UnitCureVFXResourceId);
    read("epidemicType", EpidemicType)("illnessMoneyTreshold", IllnessMoneyTreshold);
}

void IllnessSetConfig::Read(FieldReader& read) {
    // The set stores only ids, and `IllnessesIdsList` resolves them to the illness rows.
    read("key", Key)("illnessesIds", IllnessesIds);
}

} // namespace wardwell
