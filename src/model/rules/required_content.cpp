/*
 * Gathers the faults of config tables that have already been read, adding them to one list instead
 * of stopping at the first. An empty list means that these checks found nothing. The checks go
 * from whole tables to constants, then locations, then line lengths. A loop over rows passes
 * silently on an empty table, which is why RequireRows tests the tables that must have rows
 * separately.
 */
#include "model/rules/required_content.h"

#include "base/format.h"
#include "base/text.h"
#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/rooms/room_limits.h"

namespace wardwell {
namespace {

template <class Row>
void RequireRows(const ConfigTable<Row>& table, std::vector<std::string>& faults) {
    if (table.empty()) faults.push_back(std::string(Row::ConfigTypeName) + ": the table is empty");
}

// A length from 1 to MaxLineLength passes; 0 and MaxLineLength + 1 are both reported, with the key
// of their row.
template <class Row>
void RequireLineLengths(const ConfigTable<Row>& table, std::vector<std::string>& faults) {
    for (const auto& [key, row] : table)
        if (row.LineLength <= 0 || row.LineLength > MaxLineLength)
            faults.push_back(Format("{0}: {1}: a line of {2} places", Row::ConfigTypeName, key, row.LineLength));
}

} // namespace

std::vector<std::string> FindMissingContent(const IConfigManager& configs) {
    std::vector<std::string> faults;
    RequireRows(configs.CabinetTable(), faults);
    RequireRows(configs.LocationTable(), faults);
    RequireRows(configs.BuildingTable(), faults);
    RequireRows(configs.MoneyTable(), faults);

    const auto& constant = configs.Constant();
    // Each id is looked up on its own, so two unknown ids give two faults.
    for (const auto* money : {&constant.SoftCurrencyId, &constant.HardCurrencyId})
        if (!configs.MoneyTable().Find(*money)) faults.push_back("constant: no money " + Quote(*money));
    if (constant.OfflineBonusDivider <= 0)
        faults.push_back(Format("constant: offlineBonusDivider is {0}", constant.OfflineBonusDivider));

    // Patients arrive at a pace of a minute divided by this skill.
    for (const auto& [key, location] : configs.LocationTable())
        for (const auto& skill : location.Skills)
            if (skill.SkillId == constant.SpawnPhaseSkillId && skill.Value() <= 0)
                faults.push_back(Format("location: {0}: {1} of {2}", key, skill.SkillId, skill.Value()));

    // A save names only the location that it is in, so those that a move leads to are checked here.
    for (const auto& [key, location] : configs.LocationTable()) {
        // A location is passed over only when it has neither a common view nor a change bonus;
        // either one is enough to have it checked.
        if (!location.View.As<LocationViewCommonConfig>() && location.LocationChangeBonusId.empty()) continue;
        // This does not end the checks of the location, so one that also names an unknown illness
        // set gives two faults.
        if (const auto lack = WhatLocationLacks(location, configs))
            faults.push_back(Format("location: {0}: {1}", key, *lack));
        // Arrivals pick their illnesses from it.
        if (!configs.IllnessSetTable().Contains(location.IllnessSetId))
            faults.push_back(Format("location: {0}: no illness set", key));
    }

    RequireLineLengths(configs.CabinetTypeTable(), faults);
    RequireLineLengths(configs.ParkingCabinetTable(), faults);
    return faults;
}

} // namespace wardwell
