/*
 * Carries out the player's steps through quests, dialogs, triggers, locations, coupons and cheat
 * bonuses. Most commands look their subject up, throw if the request does not hold, and then hand
 * the real work to a container, the trigger service or the bonus processor. Dialog rewards and
 * even the move to a new location are done by bonuses, so the order of state changes around a
 * processor call matters.
 */
#include "commands/actions/progress/progress_actions.h"

#include "base/format.h"
#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/player/bonus_coupon_container.h"
#include "model/player/location_entity.h"
#include "model/player/trigger_service.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/rules/location_checker.h"
#include "model/scripting/processor.h"
#include "model/services/analytics_service.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

// Never returns null: an empty id and an id without an active quest both throw, each with its own
// message that names `action`.
std::shared_ptr<QuestEntry> RequireActiveQuest(const QuestContainer& quests, const std::string& questId,
                                               std::string_view action) {
    if (questId.empty()) throw Error(Format("{0} failed: _questId is null", action));
    auto quest = quests.GetActiveQuest(questId);
    if (!quest) throw Error(Format("{0} failed: cant find questEntry for questId '{1}'", action, questId));
    return quest;
}

} // namespace

void CompleteQuestCommand::Execute(const CompleteQuestCommandDto& argument) {
    const auto& id = argument.QuestId;
    const auto quest = RequireActiveQuest(_quests, id, "CompleteQuestCommand");
    // A mark stands in for the criteria, so a quest marked earlier can be completed even if its
    // criteria no longer hold.
    if (!quest->IsCriteriaMarkedCompleted() && !quest->IsCriteriaMet())
        throw Error("CompleteQuestCommand failed: Quest criteria is not met (questId: '" + id + "')");
    _quests.CompleteQuest(id);
}

void MarkCriteriaQuestCompleteCommand::Execute(const MarkCriteriaQuestCompleteCommandDto& argument) {
    const auto& id = argument.QuestId;
    const auto quest = RequireActiveQuest(_quests, id, "MarkCriteriaQuestComplete");
    const auto refusal = [&](std::string_view reason) {
        return Error(Format("MarkCriteriaQuestComplete failed: Quest criteria is {0} (questId: '{1}')", reason, id));
    };
    // Unmet criteria are reported first, so a marked quest whose criteria have lapsed is refused
    // as not met.
    if (!quest->IsCriteriaMet()) throw refusal("not met");
    if (quest->IsCriteriaMarkedCompleted()) throw refusal("already marked as completed");

    _quests.MarkCriteriaQuestComplete(id);
    _analytics.SendEvent("mission_action", {{"mission_id", id}, {"stepNumber", "complete"}});
}

void FinishCurrentDialogCommand::Execute() {
    if (_user.DialogId().empty())
        throw Error("FinishCurrentDialogCommand: UserEntity.DialogId is null or empty! Nothing to finish");
    const auto& dialog = _configManager.DialogTable().At(_user.DialogId());
    _analytics.SendEvent("dialogue", {{"name", dialog.Key}, {"action", "finish"}});
    // Cleared before the bonus runs, because the bonus may open the next dialog; cleared
    // afterwards, that new id would be lost.
    _user.SetDialogId({});
    if (dialog.CompleteBonus) _processor.TryExecuteCommand(dialog.CompleteBonus, "dialogReward-" + dialog.Key);
}

void FireTriggerCommand::Execute(const FireTriggerCommandDto& argument) {
    const auto& trigger = Required(argument.TriggerConfig, "The trigger to fire");
    // The flag sits in the config, so a trigger is closed to this command unless its config opens
    // it.
    if (!trigger.CanBeCalledByClient) throw Error("Trigger " + trigger.Key + " can't be called by client");
    _triggers.Trigger(&trigger);
}

void MoveToLocationCommand::Execute(const MoveToLocationCommandDto& argument) {
    const auto& id = argument.LocationId;
    const auto& location = _configManager.LocationTable().At(id);
    if (const auto error = _locationChecker.CheckCanMove(location); error != MoveToLocationErrors::Success)
        throw Error(
            Format("MoveToLocationCommand: checker failed with error {0}, locationId: {1}", ToString(error), id));
    // One error serves two cases: the location has no change bonus, or the bonus ran and left the
    // player elsewhere.
    const auto notMoved = [&] {
        return Error("MoveToLocationCommand: Location " + location.Title + " id " + id +
                     " has not been set in the locationChangeBonus!");
    };
    // Checked before the payment, so a location without a bonus costs nothing.
    if (!location.LocationChangeBonusIdRef()) throw notMoved();

    _user.Wallet().Change(location.Price.MoneyId, -location.Price.Amount());
    _processor.TryExecute(location.LocationChangeBonusIdRef());
    // The command never sets the location itself. It reads it back after the bonus, and an unset
    // location or another key counts as not moved.
    if (const auto* current = _user.Location().Config(); !current || current->Key != location.Key) throw notMoved();
    _analytics.SendEvent("reset_upgrade", {{"name", location.Key}, {"level", location.LocationLevel}});
}

void UseBonusCouponCommand::Execute(const UseBonusCouponCommandDto& argument) {
    const auto& coupon = Required(argument.BonusCouponConfig, "The coupon to use");
    // Coupon and bonus are both required before anything runs, so a coupon without a bonus is not
    // recorded as used.
    const auto& bonus = Required(coupon.BonusIdRef(), "The bonus of coupon " + coupon.Key);
    _processor.TryExecuteCommand(bonus.Command, "bonusCoupon-" + coupon.Key);
    _coupons.AddBonusCoupon(coupon);
}

void CheatBonusCommand::Execute(const CheatBonusCommandDto& argument) {
    // The user is passed along as named context for the bonus to work on.
    _processor.TryExecuteWith(_configManager.CheatBonusTable().Find(argument.CheatBonusId), ContextNames::User, _user);
}

} // namespace wardwell
