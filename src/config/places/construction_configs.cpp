/*
 * Binds the JSON property names of the construction records to their members, several to a
 * statement through chained calls of the reader.
 */
#include "config/places/construction_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void ConstructionConfig::Read(FieldReader& read) {
    read("key", Key)("analyticsKey", AnalyticsKey)("title", Title)("constructionFrame", ConstructionFrame);
    // Both prices are records inside this one, and a JSON null leaves either at its defaults.
    read("price", Price)("priceOfferId", PriceOfferId)("priceGold", PriceGold)("hardBoostOfferId", HardBoostOfferId);
    read("hardBoostAdsOfferId", HardBoostAdsOfferId)("iconId", IconId)("rooms", Rooms);
}

void ConstructionLockedLocationConfig::Read(FieldReader& read) {
    read("locationId", LocationId);
}

void ConstructionLockedConstructionConfig::Read(FieldReader& read) {
    read("constructionId", ConstructionId);
}

void ConstructionSetConfig::Read(FieldReader& read) {
    read("key", Key)("constructions", Constructions)("blockedConstructions", BlockedConstructions);
}

} // namespace wardwell
