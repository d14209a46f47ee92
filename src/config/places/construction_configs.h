/*
 * Describes what can be built at a location, what it costs and which rooms result. A set names its
 * constructions by id and holds further entries of two locked kinds. Ids are read as plain
 * strings, and the accessors look up their rows on first use and then keep the pointers, so tables
 * may refer to each other in either direction.
 */
#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// A department that can be built: its site, prices and resulting rooms.
struct ConstructionConfig final : Config<"construction"> {
    std::string Key;
    std::string AnalyticsKey;
    LocalizedText Title;
    Id<ConstructionFrameConfig> ConstructionFrame;
    PriceConfig Price;
    Id<ShopOfferConfig> PriceOfferId;
    PriceConfig PriceGold;
    Id<ShopOfferConfig> HardBoostOfferId;
    Id<ShopOfferConfig> HardBoostAdsOfferId;
    Id<ResourceConfig> IconId;
    IdList<IRoomConfig> Rooms;

    // Null both for an empty id and for one without a row, so callers have to check; the other
    // single references here behave alike.
    const ConstructionFrameConfig* ConstructionFrameRef() const { return ConstructionFrame.Resolve(); }
    const ShopOfferConfig* PriceOfferIdRef() const { return PriceOfferId.Resolve(); }
    const ShopOfferConfig* HardBoostOfferIdRef() const { return HardBoostOfferId.Resolve(); }
    const ShopOfferConfig* HardBoostAdsOfferIdRef() const { return HardBoostAdsOfferId.Resolve(); }
    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    // Unlike the single references, this fails when the JSON has no list of rooms.
    const std::vector<const IRoomConfig*>& RoomsList() const { return Rooms.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The construction list's entry for moving on.
struct ConstructionLockedLocationConfig final : Config<"constructionLockedLocation"> {
    Id<LocationConfig> LocationId;

    const LocationConfig* LocationIdRef() const { return LocationId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The construction list's entry for what a later location unlocks.
struct ConstructionLockedConstructionConfig final : Config<"constructionLockedConstruction"> {
    Id<ConstructionConfig> ConstructionId;

    const ConstructionConfig* ConstructionIdRef() const { return ConstructionId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// What can be built at a location, in order.
struct ConstructionSetConfig final : Config<"constructionSet"> {
    std::string Key;
    IdList<ConstructionConfig> Constructions;
    // Entries of other kinds are left out when the list is first converted.
    ListOf<ConstructionLockedLocationConfig, ConstructionLockedConstructionConfig> BlockedConstructions;

    // Ids without a row are dropped, so this list can be shorter than Constructions and its
    // indexes need not match.
    const std::vector<const ConstructionConfig*>& ConstructionsList() const { return Constructions.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
