/*
 * Turns the config of a quest criterion into the checker that evaluates it, by testing the
 * config's runtime type and handing the matching checker the one game service it reads. New quests
 * go through CreateCriteria. A quest whose save holds criterion state goes through
 * CreateCriteriaFromDecoder, which accepts trigger criteria alone, since only their count has to
 * survive a save.
 */
#include "model/quests/quest_criteria_factory.h"

#include "base/error.h"
#include "base/format.h"
#include "model/quests/quest_criteria_checkers.h"

namespace wardwell {

// The first matching type wins, so a config that fits two branches gets the checker of the earlier
// one. A null config fails each cast and ends in the null result, as does a kind with no branch
// here; QuestEntry accepts such a missing checker and then treats the criterion as not met.
std::unique_ptr<IQuestCriteriaChecker> QuestCriteriaFactory::CreateCriteria(const IConfig* config) const {
    if (const auto* trigger = dynamic_cast<const IQuestCriteriaTriggerConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerTrigger>(*trigger, _triggers);
    if (const auto* restriction = dynamic_cast<const QuestCriteriaRestrictionConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerRestriction>(*restriction, _processor);
    if (const auto* level = dynamic_cast<const QuestCriteriaCabinetLevelConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerCabinetLevel>(*level, _rooms);
    if (const auto* parking = dynamic_cast<const QuestCriteriaParkingLevelConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerParkingLevel>(*parking, _rooms);
    if (const auto* devices = dynamic_cast<const QuestCriteriaCabinetDeviceCountConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerCabinetDeviceCount>(*devices, _rooms);
    if (const auto* nurses = dynamic_cast<const QuestCriteriaNurseCountConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerNurseCount>(*nurses, _rooms);
    if (const auto* earned = dynamic_cast<const QuestCriteriaTotalMoneyConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerTotalMoney>(*earned, _wallet);
    if (const auto* balance = dynamic_cast<const QuestCriteriaMoneyConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerMoney>(*balance, _wallet);
    if (const auto* skill = dynamic_cast<const QuestCriteriaSkillConfig*>(config))
        return std::make_unique<QuestCriteriaCheckerSkill>(*skill, _skills);
    return nullptr;
}

std::unique_ptr<IQuestCriteriaChecker> QuestCriteriaFactory::CreateCriteriaFromDecoder(
    const IConfig* config, const IQuestCriteriaCheckerDecoder& decoder) const {
    const auto* trigger = dynamic_cast<const IQuestCriteriaTriggerConfig*>(config);
    const auto saved = decoder.ConcreteQuestCriteriaCheckerDecoder();
    // Saved state can be restored only onto a trigger config, so any other kind, a null config or
    // a decoder without a concrete part throws instead of starting the count afresh.
    if (!trigger || !saved)
        throw Error(Format("Unknown encodable config type {0}", config ? config->ConfigName() : ""));

    auto checker = std::make_unique<QuestCriteriaCheckerTrigger>(*trigger, _triggers);
    checker->Restore(*saved);
    return checker;
}

} // namespace wardwell
