#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace wardwell {

class CabinetEntity;
class IConfigManager;
class INotificationContainer;
class RoomContainer;
class UserEntity;
struct IllnessConfig;
struct IllnessRequiredCabinetConfig;

/// Which illnesses the hospital's cabinets are fit for.
class IllnessHelper {
public:
    IllnessHelper(const IConfigManager& configManager, const RoomContainer& rooms)
        : _configManager(configManager), _rooms(rooms) {}

    /// Every cabinet it needs is owned, and the research cabinet has the needed level.
    bool IsIllnessUnlocked(std::string_view illnessId) const;
    /// Every cabinet it needs has the needed level.
    bool IsIllnessCurable(std::string_view illnessId) const;
    std::shared_ptr<CabinetEntity> FindCabinet(const IllnessRequiredCabinetConfig& required) const;
    /// Whether the cabinet is owned and has the needed level.
    bool HasLevel(const IllnessRequiredCabinetConfig& required) const;
    /// Whether a batch of news from the rooms or from one of their cabinets may change what can be cured: a room came,
    /// went or gave way to its next tier, or a cabinet was upgraded.
    static bool MayChangeCurability(const INotificationContainer& news);

private:
    const IllnessConfig& GetIllness(std::string_view illnessId) const;

    const IConfigManager& _configManager;
    const RoomContainer& _rooms;
};

/// Questions about an illness that take the player's state.
struct IllnessExtensions {
    /// Those of the illness's cabinets that the player owns, in visiting order.
    static std::vector<const IllnessRequiredCabinetConfig*> GetUnlockedRequiredCabinets(const IllnessConfig& illness,
                                                                                        const UserEntity& user);
};

} // namespace wardwell
