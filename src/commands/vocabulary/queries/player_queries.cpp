/*
 * Answers what scripts ask about a player: amounts come back as 64-bit or big integers, the rest
 * as booleans. Money, parameters, location, effects and timers are read from the user. Skills,
 * illnesses and offers are asked of services given at construction, so those commands make no use
 * of the user they run on.
 */
#include "commands/vocabulary/queries/player_queries.h"

#include "config/configs.h"
#include "model/effects/effect_container.h"
#include "model/game/user_entity.h"
#include "model/player/location_entity.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "model/quests/criteria_checker.h"
#include "model/rules/illness_helper.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/wallet/wallet.h"

namespace wardwell {

VarPtr GetMoneyCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return BigIntegerVar::Of(user.Wallet().Amount(arguments.String("moneyId")));
}

VarPtr GetParameterCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& parameter = arguments.Row("parameterId", _configManager.ParameterTable());
    return IntegerVar::Of(user.ParameterContainer().GetParameterValue(&parameter));
}

VarPtr GetSkillValueCommand::Run(UserEntity&, const Arguments& arguments) const {
    // The value stays a big integer, while GetSpawnCooldownCommand narrows its skill to 64 bits
    // for the division.
    return BigIntegerVar::Of(_skillResolver.GetSkill(arguments.String("skillId")));
}

VarPtr GetSpawnCooldownCommand::Run(const Arguments&) const {
    constexpr std::int64_t minute = 60'000;
    const auto& skillId = _configManager.Constant().SpawnPhaseSkillId;
    const auto arrivalsPerMinute = _skillResolver.GetSkill(skillId).ToInt64();
    // Zero would divide by zero below, and a negative rate would give a negative wait.
    if (arrivalsPerMinute <= 0) throw Error("Skill " + skillId + " must be greater that zero");
    // Integer division rounds down: 20 arrivals a minute give 3'000 milliseconds, 7 give 8'571,
    // and more than 60'000 give 0.
    return IntegerVar::Of(minute / arrivalsPerMinute);
}

VarPtr IsCurrentLocationCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("locationId");
    const auto* location = user.Location().Config();
    // The user may have no location row; the answer is then false for any id, and the key is not
    // read through a null pointer.
    return BooleanVar::Of(location && location->Key == id);
}

VarPtr HasEffectCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return BooleanVar::Of(user.EffectContainer().Find(arguments.String("effectId")) != nullptr);
}

VarPtr IsTimerSetCommand::Run(UserEntity& user, const Arguments& arguments) const {
    // Only the presence of an expiry time counts, and it is not compared with the clock here.
    return BooleanVar::Of(user.TimerContainer().ExpiresAt(arguments.String("timerId")).has_value());
}

VarPtr IsTimerExpiredCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& timer = arguments.Row("timerId", _configManager.TimerTable());
    return BooleanVar::Of(user.TimerContainer().IsTimerExpired(timer, true));
}

VarPtr IsIllnessCurableCommand::Run(UserEntity&, const Arguments& arguments) const {
    return BooleanVar::Of(_illnessHelper.IsIllnessCurable(arguments.String("illnessId")));
}

VarPtr IsOfferAvailableCommand::Run(UserEntity&, const Arguments& arguments) const {
    const auto id = arguments.String("offerId");
    const auto* offer = _configManager.ShopOfferTable().Find(id);
    // An unknown id throws instead of reading as unavailable, so false means that the criteria of
    // an existing offer do not all hold.
    if (!offer) throw Error("Offer [" + id + "] does not exist in ShopOfferVipTable! Check function usage");
    return BooleanVar::Of(_service.AreAllCriteriaSatisfied(offer->Criteria()));
}

} // namespace wardwell
