/*
 * Measures quest criteria against the live game. Most checkers here hold no state and read their
 * source whenever progress is asked for. The trigger checker differs: it listens to events, keeps
 * a running count and therefore saves and restores it.
 */
#include "model/quests/quest_criteria_checkers.h"

#include "base/error.h"
#include "base/format.h"
#include "config/rooms/cabinet_configs.h"
#include "config/rooms/facility_configs.h"
#include "config/scripts/script_configs.h"
#include "model/parking/parking_entity.h"
#include "model/player/trigger_service.h"
#include "model/quests/comparison.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "model/save/encoder.h"
#include "model/save/save_limits.h"
#include "model/scripting/processor.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/wallet/wallet.h"

namespace wardwell {

// A cabinet that is not found counts as level 0, so a quest may ask for one that the player does
// not have yet.
BigInteger QuestCriteriaCheckerCabinetLevel::CurrentProgress() const {
    const auto cabinet = _source.TryFindCabinetByCabinetType(_config.CabinetTypeId);
    return cabinet ? cabinet->AbsoluteLevel() : 0;
}

BigInteger QuestCriteriaCheckerCabinetDeviceCount::CurrentProgress() const {
    const auto cabinet = _source.TryFindCabinetByCabinetType(_config.CabinetTypeId);
    return cabinet ? cabinet->DevicesCount() : 0;
}

BigInteger QuestCriteriaCheckerParkingLevel::CurrentProgress() const {
    const auto parking = _source.FindFirst<ParkingEntity>();
    // Unlike a missing cabinet, missing parking is an error and not a progress of 0.
    if (!parking) throw Error("Can't get parking entity from RoomContainer!");
    return parking->Level();
}

// Counts the desks listed in the reception configs whose cabinet slot holds a cabinet. With three
// desks whose slots hold a cabinet, another kind of room and nothing, the result is 1.
int QuestCriteriaCheckerNurseCount::GetNursesCount() const {
    int nurses = 0;
    for (const auto& reception : _source.RoomsOf<ReceptionEntity>()) {
        for (const ReceptionRoomConfig* desk : reception->Config().RoomsList()) {
            const auto& cabinet = Required(desk->CabinetIdRef(), "A nurse desk's cabinet");
            const auto room = _source.FindRoomInSlot(SlotIndexOf(cabinet));
            // The cast gives null both for an empty slot and for a room of another type, so
            // neither is counted.
            if (dynamic_cast<const CabinetEntity*>(room.get())) ++nurses;
        }
    }
    return nurses;
}

// Reads the amount earned, whereas the next checker reads the current amount of the same kind of
// money.
BigInteger QuestCriteriaCheckerTotalMoney::CurrentProgress() const {
    return _source.AmountEarned(_config.MoneyId);
}

BigInteger QuestCriteriaCheckerMoney::CurrentProgress() const {
    return _source.Amount(_config.MoneyId);
}

// The operator comes from the config, so reaching the target is not always the goal: a skill of 4
// against a target of 5 satisfies "<".
bool QuestCriteriaCheckerSkill::CheckCriteria() const {
    return SatisfiesComparison(CurrentProgress() <=> TargetProgress(), _config.Compare);
}

BigInteger QuestCriteriaCheckerSkill::CurrentProgress() const {
    return _source.GetSkill(_config.SkillId);
}

// The concrete type of the config chooses how events are tallied. After two events with counts 3
// and 4, Incremental stands at 2 and Default at 7.
QuestCriteriaCheckerTrigger::QuestCriteriaCheckerTrigger(const IQuestCriteriaTriggerConfig& config,
                                                         const TriggerService& triggers)
    : QuestProgressChecker(config, triggers),
      _triggerLogicType(dynamic_cast<const QuestCriteriaTriggerCountConfig*>(&config) ? TriggerLogicType::Incremental
                                                                                      : TriggerLogicType::Default) {
    // The handler captures `this`, so the checker must stay at its address while subscribed.
    // Events raised before this point are not counted.
    _subscription = triggers.OnTrigger.Subscribe([this](const TriggerConfig& trigger, const BigInteger& count) {
        if (trigger.Key == _config.TriggerId)
            _triggerCount = SaveLimits::Saturated(
                _triggerCount + (_triggerLogicType == TriggerLogicType::Incremental ? BigInteger(1) : count));
    });
}

// Replaces the count, but only if the saved trigger and logic type still match the config.
// Otherwise the saved number would measure something else, and the current count is kept.
void QuestCriteriaCheckerTrigger::Restore(const IQuestCriteriaCheckerTriggerDecoder& decoder) {
    if (decoder.TriggerLogicType() == _triggerLogicType && decoder.TriggerId() == _config.TriggerId)
        _triggerCount = decoder.TriggerCount();
}

void QuestCriteriaCheckerTrigger::Encode(IEncoder& encoder) const {
    encoder.Encode("TriggerId", _config.TriggerId);
    encoder.Encode("TriggerCount", _triggerCount);
    // Saved as a number, so the numeric values of `TriggerLogicType` are part of the save format.
    // Renumbering them would make `Restore` reject or misread older counts.
    encoder.Encode("TriggerLogicType", static_cast<int>(_triggerLogicType));
}

std::string QuestCriteriaCheckerTrigger::ToString() const {
    return Format("_triggerId: {0}, _triggerLogicType: {1}, _targetCount: {2}, TriggerCount: {3}", _config.TriggerId,
                  _triggerLogicType == TriggerLogicType::Incremental ? "Incremental" : "Default", TargetProgress(),
                  _triggerCount);
}

// Executes the restriction anew at each check and takes its result as the answer, with nothing
// cached.
bool QuestCriteriaCheckerRestriction::CheckCriteria() const {
    return _processor.TryExecute(_config.RestrictionIdRef());
}

} // namespace wardwell
