#pragma once

#include <string_view>
#include <vector>

#include "model/notifications/notification_sender.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/staff/staff_entity.h"

namespace wardwell {

class INotificationCenterSender;
class IStaffContainerDecoder;
class RoomContainer;

/// The player's staff: at most one member of each config, and nobody is ever let go.
class StaffContainer final : public IEncodable, public UniformSkillSource, public NotificationSender {
public:
    StaffContainer(INotificationCenterSender& notifications, const StaffEntity::IFactory& factory,
                   const RoomContainer& rooms, const IConfigManager& configManager)
        : _notifications(notifications), _factory(factory), _rooms(rooms), _configManager(configManager) {}

    /// In the order of hiring.
    const std::vector<StaffPtr>& Staff() const { return _staffEntities; }
    /// The member of that config, or null.
    StaffPtr Find(std::string_view staffId) const;
    /// The first member assigned to that room type, or null.
    StaffPtr GetStaffByRoom(std::string_view roomTypeId) const;

    /// Hires a member and places them, unassigned, in their department if the player owns it.
    void AddNewStaff(const StaffConfig& staffConfig);
    void AddStaff(StaffPtr entity);

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IStaffContainerDecoder& decoder);

    BigInteger GetRawSumSkillGlobal(std::string_view skillId) const override;
    BigInteger GetRawMultiplierSkillGlobal(std::string_view skillId) const override;
    BigInteger GetRawSumSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const override;
    BigInteger GetRawMultiplierSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const override;

private:
    bool HasWorkplace(const StaffEntity& member) const;

    INotificationCenterSender& _notifications;
    const StaffEntity::IFactory& _factory;
    const RoomContainer& _rooms;
    const IConfigManager& _configManager;
    std::vector<StaffPtr> _staffEntities;
};

} // namespace wardwell
