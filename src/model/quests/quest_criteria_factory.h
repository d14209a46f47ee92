/*
 * Declares the factory that pairs each criterion config with its checker. It holds the services
 * that the checkers measure and passes them on by reference, once per checker made.
 */
#pragma once

#include "model/quests/quest_criteria_checker.h"

namespace wardwell {

class IProcessor;
class ISkillResolver;
class RoomContainer;
class TriggerService;
class Wallet;

/// Knows the checker of each criterion kind, and what that checker looks at.
class QuestCriteriaFactory final : public IQuestCriteriaFactory {
public:
    QuestCriteriaFactory(const TriggerService& triggers, IProcessor& processor, const RoomContainer& rooms,
                         const Wallet& wallet, const ISkillResolver& skills)
        : _triggers(triggers), _processor(processor), _rooms(rooms), _wallet(wallet), _skills(skills) {}

    std::unique_ptr<IQuestCriteriaChecker> CreateCriteria(const IConfig* config) const override;
    std::unique_ptr<IQuestCriteriaChecker> CreateCriteriaFromDecoder(
        const IConfig* config, const IQuestCriteriaCheckerDecoder& decoder) const override;

private:
    // The checkers keep these same references after the factory has returned them, so each service
    // must outlive both the factory and the quests built with it.
    const TriggerService& _triggers;
    IProcessor& _processor;
    const RoomContainer& _rooms;
    const Wallet& _wallet;
    const ISkillResolver& _skills;
};

} // namespace wardwell
