#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/save/encodable.h"

namespace wardwell {

class IConfigManager;
class IStaffEntityDecoder;
struct IConfig;
struct IRoomConfig;
struct RoomTypeConfig;
struct StaffConfig;

/// A doctor or director that the player has hired.
class StaffEntity final : public IEncodable {
public:
    /// Makes staff members.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<StaffEntity> Create(const StaffConfig& config) const = 0;
        virtual std::shared_ptr<StaffEntity> CreateFromDecoder(const IStaffEntityDecoder& decoder) const = 0;
    };

    StaffEntity(const StaffConfig& config, const IConfigManager& configManager)
        : _config(config), _configManager(configManager) {}

    const StaffConfig& Config() const { return _config; }
    /// Empty for a member who is placed nowhere.
    const std::string& RoomTypeId() const { return _roomTypeId; }
    void SetRoomTypeId(std::string roomTypeId) { _roomTypeId = std::move(roomTypeId); }
    bool IsDirector() const { return _isDirector; }
    void SetIsDirector(bool isDirector) { _isDirector = isDirector; }
    /// Only an assigned member grants skills.
    bool IsAssigned() const { return _isAssigned; }
    void SetIsAssigned(bool isAssigned) { _isAssigned = isAssigned; }

    /// Moves the member to the room's type, or out of any room. A director who moves steps down.
    void SetIntoRoom(const IRoomConfig* config);
    /// A member who becomes director leaves the room.
    void SetAsDirector(bool isDirector);

    void Encode(IEncoder& encoder) const override;

    std::int64_t GetRawSumSkill(std::string_view skillId, const RoomTypeConfig* contextRoomType) const;
    std::int64_t GetRawMultiplierSkill(std::string_view skillId, const RoomTypeConfig* contextRoomType) const;

private:
    /// What one entry of the config's skills grants of the skill in this context.
    std::int64_t ValueOf(const IConfig* skill, std::string_view skillId, const RoomTypeConfig* contextRoomType) const;

    const StaffConfig& _config;
    const IConfigManager& _configManager;
    std::string _roomTypeId;
    bool _isDirector = false;
    bool _isAssigned = false;
};

using StaffPtr = std::shared_ptr<StaffEntity>;

/// Makes newly hired and loaded staff members.
class StaffEntityFactory final : public StaffEntity::IFactory {
public:
    explicit StaffEntityFactory(const IConfigManager& configManager) : _configManager(configManager) {}

    StaffPtr Create(const StaffConfig& config) const override;
    StaffPtr CreateFromDecoder(const IStaffEntityDecoder& decoder) const override;

private:
    const IConfigManager& _configManager;
};

} // namespace wardwell
