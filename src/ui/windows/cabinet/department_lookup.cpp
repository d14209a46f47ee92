/*
 * Answers from the configs which construction a cabinet belongs to, and from the rooms which
 * listed departments exist.
 */
#include "ui/windows/cabinet/department_lookup.h"

#include <algorithm>

#include "base/log.h"
#include "config/configs.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"

namespace wardwell {

// The first construction that lists the cabinet's key wins. The result points into the config
// table, so callers must not keep it longer than the configs.
const ConstructionConfig* FindConstructionOf(const IConfigManager& configs, const CabinetConfig& cabinet) {
    for (const auto& construction : configs.ConstructionTable().Values())
        if (std::ranges::find(construction.Rooms, cabinet.Key) != construction.Rooms.end()) return &construction;
    Log::Error("Could not find the ConstructionConfig which contains room " + cabinet.Key + "!");
    return nullptr;
}

std::vector<std::shared_ptr<CabinetEntity>> ListedCabinets(const IConfigManager& configs, const RoomContainer& rooms) {
    std::vector<std::shared_ptr<CabinetEntity>> cabinets;
    // The lister sets the order. A type with no room, or whose room is no cabinet, casts to null
    // and is skipped.
    for (const auto& roomTypeId : Required(configs.Constant().CabinetListerIdRef(), "The cabinet lister").Cabinets)
        if (auto cabinet = std::dynamic_pointer_cast<CabinetEntity>(rooms.TryFindRoomByRoomType(roomTypeId)))
            cabinets.push_back(std::move(cabinet));
    return cabinets;
}

} // namespace wardwell
