/*
 * Declares a room without timed work and the factory that makes it. The room meets the common room
 * interface by keeping an id and a config, asking for no ticks and leaving the tick methods empty.
 * New and loaded receptions differ only in where the config comes from: the caller, or the tables
 * of the factory's config manager.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "config/rooms/facility_configs.h"
#include "model/rooms/room_entity.h"

namespace wardwell {

class IConfigManager;
class IReceptionEntityDecoder;

/// Where nurse desks are bought. The desks are cabinets in slots of their own, so it has no work itself.
class ReceptionEntity final : public IRoomEntity {
public:
    /// Makes new and loaded receptions.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<ReceptionEntity> Create(std::int64_t instanceId,
                                                        const ReceptionConfig& config) const = 0;
        virtual std::shared_ptr<ReceptionEntity> CreateFromDecoder(std::int64_t instanceId,
                                                                   const IReceptionEntityDecoder& decoder) const = 0;
    };

    ReceptionEntity(std::int64_t instanceId, const ReceptionConfig& config)
        : _instanceId(instanceId), _config(config) {}

    std::int64_t InstanceId() const override { return _instanceId; }
    const ReceptionConfig& Config() const override { return _config; }

    void Encode(IEncoder& encoder) const override;
    void Tick() override {}
    // No tick is ever due, which fits the empty Tick above.
    std::int64_t NextTickAt() const override { return NeverTick; }
    void FinalizeNextTick() override {}

private:
    std::int64_t _instanceId;
    // A reference and not a copy, so the config row must outlive the reception.
    const ReceptionConfig& _config;
};

/// Makes the receptions of the game.
class ReceptionFactory final : public ReceptionEntity::IFactory {
public:
    explicit ReceptionFactory(const IConfigManager& configManager) : _configManager(configManager) {}

    std::shared_ptr<ReceptionEntity> Create(std::int64_t instanceId, const ReceptionConfig& config) const override;
    std::shared_ptr<ReceptionEntity> CreateFromDecoder(std::int64_t instanceId,
                                                       const IReceptionEntityDecoder& decoder) const override;

private:
    // Needed only for loading, since Create gets its config from the caller.
    const IConfigManager& _configManager;
};

} // namespace wardwell
