/*
 * Offers the player a boost for cabinets whose queues have been full enough for long enough. A
 * frame hook runs Tick when it is due; Tick passes the elapsed time to UpdateCabinet, which adds
 * it up per cabinet and calls Offer once the conditions hold. The popup gets two callbacks, and
 * the one chosen sends the boost command. Start sets the clock marks from which the elapsed time
 * is measured.
 */
#include "world/services/cabinet_time_boost_service.h"

#include "app/services/ads/i_ads_service.h"
#include "commands/actions/command_handler.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "config/rooms/cabinet_configs.h"
#include "model/clock/clock.h"
#include "model/game/user_entity.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "world/services/prompt_windows.h"

namespace wardwell {
namespace {

int LineFillPercent(const ICabinetQueue& line) {
    // Whole percent, rounded down: 3 waiting of 8 gives 37. A queue without capacity counts as
    // empty.
    return line.Capacity() > 0 ? line.WaitingCount() * 100 / line.Capacity() : 0;
}

bool HasLasted(std::int64_t ticks, std::int64_t seconds) {
    // Ticks are milliseconds here, so 30 seconds have lasted from 30000 ticks on.
    return ticks >= seconds * 1000;
}

} // namespace

CabinetTimeBoostService::CabinetTimeBoostService(const IClock& clock, const UserEntity& user,
                                                 const IConfigManager& configManager, ICommandHandler& commandHandler,
                                                 IPromptWindows& windows, const IAdsService& ads,
                                                 const ISkillResolver& skillResolver,
                                                 UpdateFrameService::IFactory& hookFactory,
                                                 INotificationListenerFactory& listeners)
    : _clock(clock),
      _user(user),
      _config(configManager.TimeBoostService()),
      _commandHandler(commandHandler),
      _windows(windows),
      _ads(ads),
      _skillResolver(skillResolver),
      _locationListener(listeners.Create()) {
    _hook = hookFactory.Create(
        [this] {
            if (_clock.NowTicks() >= _nextTickAt) Tick();
        },
        "CabinetBoostService");
}

void CabinetTimeBoostService::Start() {
    // With both marks at the present, the first tick is due at once and counts no time from before
    // the start.
    _nextTickAt = _lastTickAt = _clock.NowTicks();
    _locationListener->StartListen(&_user.Location(),
                                   [this](const INotificationContainer&) { _windows.ClearBoosts(); });
}

void CabinetTimeBoostService::Tick() {
    const auto now = _clock.NowTicks();
    if (_ads.IsRewardedAdReady())
        for (const auto& cabinet : _user.RoomContainer().RoomsOf<CabinetEntity>())
            UpdateCabinet(cabinet, now - _lastTickAt);
    // Moves on even when no ad was ready, so the time without an ad is never credited to a queue.
    _lastTickAt = now;
    _nextTickAt = AddTicks(now, TickLength);
}

void CabinetTimeBoostService::UpdateCabinet(const std::shared_ptr<CabinetEntity>& cabinet, std::int64_t delta) {
    const auto& type = cabinet->Type();
    // Returns before any time is added, so a queue gathers none while its cabinet is boosted.
    if (cabinet->IsBoosted() || type.TimeBoostSkillId.empty() || type.TimeBoostBonusId.empty()) return;

    const int fill = LineFillPercent(cabinet->CabinetQueue());
    auto& filledTime = _filledTimeByCabinet[cabinet->Config().Key];
    // Credits the whole interval by the fill at this moment; changes between two ticks go unseen.
    if (fill >= _config.MinLineFillPercent) filledTime += delta;

    const auto now = _clock.NowTicks();
    // The two fill limits differ in role: the minimum decides which time counts, the peak must be
    // met right now.
    if (HasLasted(filledTime, _config.MinLineFillSeconds) && fill >= _config.MaxPeakLineFillPercent &&
        HasLasted(now - _lastBoostAtByType[type.Key], _config.TimeFromLastCabinetBoostSeconds) &&
        HasLasted(now - _windows.LastBoostRejectTime(), _config.TimeFromLastUIRejectTimeSeconds))
        Offer(cabinet);
}

void CabinetTimeBoostService::Offer(const std::shared_ptr<CabinetEntity>& cabinet) {
    const auto choice = [this, &typeId = cabinet->Type().Key](void (ICommandHandler::*boost)(std::string_view)) {
        // Copies the key, as the popup may call this after Offer has returned and the outer lambda
        // is gone.
        return [this, typeId, boost] {
            // Noted when the player chooses, not when the popup is offered, so an offer alone does
            // not start the pause for this cabinet type.
            _lastBoostAtByType[typeId] = _clock.NowTicks();
            (_commandHandler.*boost)(typeId);
        };
    };
    const bool adsFree = _skillResolver.GetSkill(_config.NoAdsSkillId) > 0;
    _windows.TryShowBoostPopup(cabinet, choice(&ICommandHandler::BoostCabinet),
                               choice(&ICommandHandler::BoostCabinetForPrice), adsFree);
}

} // namespace wardwell
