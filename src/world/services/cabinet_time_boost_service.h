/*
 * Declares a ticking service that draws on the clock, the user's state, ads and skills to offer
 * time boosts for cabinets. It is driven through Tick, with NextTickAt telling when that is due,
 * while two maps carry time values between ticks, one keyed by cabinet and the other by type. The
 * collaborators are held by reference and have to outlive the service.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/clock/update_frame_service.h"
#include "app/util/notification_listener.h"
#include "model/clock/tickable.h"

namespace wardwell {

class CabinetEntity;
class IAdsService;
class IClock;
class ICommandHandler;
class IConfigManager;
class IPromptWindows;
class ISkillResolver;
class UserEntity;
struct TimeBoostServiceConfig;

/// Offers a time boost for a department whose line stays full, while there is an ad to watch for it.
class CabinetTimeBoostService final : public ITickable {
public:
    CabinetTimeBoostService(const IClock& clock, const UserEntity& user, const IConfigManager& configManager,
                            ICommandHandler& commandHandler, IPromptWindows& windows, const IAdsService& ads,
                            const ISkillResolver& skillResolver, UpdateFrameService::IFactory& hookFactory,
                            INotificationListenerFactory& listeners);

    void Start();
    // Destroys the frame hook but leaves the maps and tick times as they are.
    void Dispose() { _hook.reset(); }

    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }

private:
    static constexpr std::int64_t TickLength = 1000;

    void UpdateCabinet(const std::shared_ptr<CabinetEntity>& cabinet, std::int64_t delta);
    void Offer(const std::shared_ptr<CabinetEntity>& cabinet);

    const IClock& _clock;
    const UserEntity& _user;
    const TimeBoostServiceConfig& _config;
    ICommandHandler& _commandHandler;
    IPromptWindows& _windows;
    const IAdsService& _ads;
    const ISkillResolver& _skillResolver;
    std::unique_ptr<UpdateFrameService> _hook;
    std::unique_ptr<NotificationListener> _locationListener;
    // Starts at 0, which is what NextTickAt reports until a new time is stored here.
    std::int64_t _nextTickAt = 0;
    std::int64_t _lastTickAt = 0;
    std::map<std::string, std::int64_t> _filledTimeByCabinet;
    std::map<std::string, std::int64_t> _lastBoostAtByType;
};

} // namespace wardwell
