#pragma once

#include <memory>
#include <vector>

namespace wardwell {

class CabinetEntity;
class IConfigManager;
class RoomContainer;
struct CabinetConfig;
struct ConstructionConfig;

/// The construction that a cabinet is a tier of, which gives a department its name. Logs when there is none.
const ConstructionConfig* FindConstructionOf(const IConfigManager& configs, const CabinetConfig& cabinet);

/// The departments that are built, in display order.
std::vector<std::shared_ptr<CabinetEntity>> ListedCabinets(const IConfigManager& configs, const RoomContainer& rooms);

} // namespace wardwell
