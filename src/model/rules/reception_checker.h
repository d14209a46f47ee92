#pragma once

#include <string_view>

#include "model/wallet/price_pair.h"

namespace wardwell {

class ReceptionEntity;
class RoomContainer;
class Wallet;
struct CabinetConfig;
struct ReceptionRoomConfig;

enum class BuildErrors { Success, NoMoney, NoPreviousUpgrade, CapReached, AlreadyBuilt };

std::string_view ToString(BuildErrors error);

/// Which nurse desk can be bought: they go in the order of the reception's list.
class ReceptionChecker {
public:
    ReceptionChecker(const RoomContainer& rooms, const Wallet& wallet, const IConfigManager& configManager)
        : _rooms(rooms), _wallet(wallet), _configManager(configManager) {}

    BuildErrors CheckCanBuild(const ReceptionEntity& reception, int index) const;
    /// Whether any room stands in the cabinet's slot.
    bool CheckIsBuilt(const CabinetConfig& cabinet) const;
    PricePair GetBuildingCost(const ReceptionEntity& reception, int index) const;
    /// The cabinet that buying the desk builds.
    const CabinetConfig& GetCabinet(const ReceptionEntity& reception, int index) const;

private:
    const ReceptionRoomConfig& DeskAt(const ReceptionEntity& reception, int index) const;

    const RoomContainer& _rooms;
    const Wallet& _wallet;
    const IConfigManager& _configManager;
};

} // namespace wardwell
