/*
 * Times a building site and lets boosters bring its end forward. The constructor and AddBooster
 * both run Recalculate, which derives the building time from the config and the whole booster
 * list; the end is the start plus that time. Once the end is reached, Tick reports completion to
 * analytics and posts a change notification. The start and the boosters are saved, the derived
 * time is not.
 */
#include "model/rooms/frame_entity.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"

namespace wardwell {

FrameEntity::FrameEntity(std::int64_t instanceId, const ConstructionFrameConfig& config, Services services,
                         std::int64_t startTime, std::vector<std::string> boosters)
    : _instanceId(instanceId),
      _config(config),
      _services(services),
      _startTime(startTime),
      _boosters(std::move(boosters)) {
    _services.Analytics.SendEvent("department_start", {{"name", _config.AnalyticsKey}, {"source", "soft"}});
    Recalculate();
}

std::int64_t FrameEntity::BuildingDuration() const {
    return CheckedCast<std::int64_t>(_config.TimeToBuild);
}

// The same booster may be added more than once, and each ads entry takes its time off again.
void FrameEntity::AddBooster(std::string_view booster) {
    _boosters.emplace_back(booster);
    Recalculate();
}

void FrameEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("FrameConfig", _config.Key);
    encoder.Encode("FrameEntityBoostsId", _boosters);
    encoder.EncodeInRange("FrameEntityStartAt", _startTime, SaveLimits::Time);
}

void FrameEntity::Tick() {
    if (_services.Clock.NowTicks() < NextTickAt()) return;
    // One gold booster is enough for the reason "hard", whatever else is in the list.
    const bool hurried = std::ranges::find(_boosters, GoldBooster) != _boosters.end();
    _services.Analytics.SendEvent("department_completed", {{"name", _config.AnalyticsKey},
                                                           {"reason", hurried ? "hard" : "timer"},
                                                           WaitTimeParameter(),
                                                           TimerParameter()});
    _services.Notifications.Post<NotificationChanged>(*this);
}

void FrameEntity::Recalculate() {
    // Starts from the full duration on each call, so that earlier reductions are not counted
    // twice. With 600000 ms and two ads boosters of 120 seconds the result is 360000.
    _estimatedTime = BuildingDuration();
    for (const auto& booster : _boosters) {
        if (booster == GoldBooster) {
            _estimatedTime = 0;
        } else if (booster == AdsBooster) {
            const std::int32_t seconds = _services.ConfigManager.Constant().AdsBoostBuildingTimeSeconds;
            // Widened to 64 bits before the multiplication, which could overflow 32 bits for a
            // large number of seconds.
            _estimatedTime = AddTicks(_estimatedTime, std::int64_t{seconds} * -1000);
            _services.Analytics.SendEvent(
                "department_skip_time",
                {{"name", _config.AnalyticsKey}, WaitTimeParameter(), TimerParameter(), {"skip_time", seconds}});
        }
    }
}

AnalyticsParameter FrameEntity::WaitTimeParameter() const {
    return {"wait_time", BuildingDuration() / 1000};
}

// Gives the seconds left without boosters: start 0, duration 600000 and now 450000 give 150. Past
// the unboosted end the value turns negative.
AnalyticsParameter FrameEntity::TimerParameter() const {
    const auto unboostedEnd = AddTicks(_startTime, BuildingDuration());
    return {"timer", AddTicks(unboostedEnd, -_services.Clock.NowTicks()) / 1000};
}

std::shared_ptr<FrameEntity> FrameFactory::Create(std::int64_t instanceId,
                                                  const ConstructionFrameConfig& config) const {
    return std::make_shared<FrameEntity>(instanceId, config, _services, _services.Clock.NowTicks(),
                                         std::vector<std::string>());
}

std::shared_ptr<FrameEntity> FrameFactory::CreateFromDecoder(std::int64_t instanceId,
                                                             const IFrameEntityDecoder& decoder) const {
    const auto& config = SavedRow(_services.ConfigManager.ConstructionFrameTable(), decoder.ConfigId());
    // The saved boosters go through the constructor, which works out the shortened time again.
    return std::make_shared<FrameEntity>(instanceId, config, _services, decoder.StartAt(), decoder.BoostsId());
}

} // namespace wardwell
