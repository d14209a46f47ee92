#pragma once

#include <string>

#include "base/event.h"
#include "base/fixed_string.h"
#include "config/quests/quest_criteria_configs.h"
#include "model/quests/quest_criteria_checker.h"
#include "model/save/decoders/quest_decoders.h"
#include "model/save/encodable.h"

namespace wardwell {

class IProcessor;
class ISkillResolver;
class RoomContainer;
class TriggerService;
class Wallet;

/// A criterion that measures something of `Source`, and holds once the measure reaches the target.
template <FixedString Name, class Criterion, class Source>
class QuestProgressChecker : public IQuestCriteriaChecker, public IQuestProgress {
public:
    QuestProgressChecker(const Criterion& config, const Source& source) : _config(config), _source(source) {}

    std::string_view TypeName() const final { return Name.View(); }
    bool CheckCriteria() const override { return CurrentProgress() >= TargetProgress(); }
    const IQuestProgress* GetProgress() const final { return this; }

protected:
    const Criterion& _config;
    const Source& _source;
};

/// The shown level of a department; 0 while it is not built.
struct QuestCriteriaCheckerCabinetLevel final
    : QuestProgressChecker<"QuestCriteriaCheckerCabinetLevel", QuestCriteriaCabinetLevelConfig, RoomContainer> {
    using QuestProgressChecker::QuestProgressChecker;
    BigInteger CurrentProgress() const override;
    BigInteger TargetProgress() const override { return _config.TargetLevel; }
};

/// The devices of a department; 0 while it is not built.
struct QuestCriteriaCheckerCabinetDeviceCount final
    : QuestProgressChecker<"QuestCriteriaCheckerCabinetDeviceCount", QuestCriteriaCabinetDeviceCountConfig,
                           RoomContainer> {
    using QuestProgressChecker::QuestProgressChecker;
    BigInteger CurrentProgress() const override;
    BigInteger TargetProgress() const override { return _config.DevicesCount; }
};

/// The level of the parking, which must exist.
struct QuestCriteriaCheckerParkingLevel final
    : QuestProgressChecker<"QuestCriteriaCheckerParkingLevel", QuestCriteriaParkingLevelConfig, RoomContainer> {
    using QuestProgressChecker::QuestProgressChecker;
    BigInteger CurrentProgress() const override;
    BigInteger TargetProgress() const override { return _config.TargetLevel; }
};

/// The nurse desks that have been bought.
struct QuestCriteriaCheckerNurseCount final
    : QuestProgressChecker<"QuestCriteriaCheckerNurseCount", QuestCriteriaNurseCountConfig, RoomContainer> {
    using QuestProgressChecker::QuestProgressChecker;
    int GetNursesCount() const;
    BigInteger CurrentProgress() const override { return GetNursesCount(); }
    BigInteger TargetProgress() const override { return _config.NurseCount; }
};

/// All that was ever earned of a currency.
struct QuestCriteriaCheckerTotalMoney final
    : QuestProgressChecker<"QuestCriteriaCheckerTotalMoney", QuestCriteriaTotalMoneyConfig, Wallet> {
    using QuestProgressChecker::QuestProgressChecker;
    BigInteger CurrentProgress() const override;
    BigInteger TargetProgress() const override { return _config.Amount(); }
};

/// The balance of a currency.
struct QuestCriteriaCheckerMoney final
    : QuestProgressChecker<"QuestCriteriaCheckerMoney", QuestCriteriaMoneyConfig, Wallet> {
    using QuestProgressChecker::QuestProgressChecker;
    BigInteger CurrentProgress() const override;
    BigInteger TargetProgress() const override { return _config.Amount(); }
};

/// A skill's value, compared by the criterion's own operator.
struct QuestCriteriaCheckerSkill final
    : QuestProgressChecker<"QuestCriteriaCheckerSkill", QuestCriteriaSkillConfig, ISkillResolver> {
    using QuestProgressChecker::QuestProgressChecker;
    bool CheckCriteria() const override;
    BigInteger CurrentProgress() const override;
    BigInteger TargetProgress() const override { return _config.Value(); }
};

/// The firings of a trigger since the quest began. It is the only criterion with state of its own to save.
class QuestCriteriaCheckerTrigger final
    : public QuestProgressChecker<"QuestCriteriaCheckerTrigger", IQuestCriteriaTriggerConfig, TriggerService>,
      public IEncodable {
public:
    QuestCriteriaCheckerTrigger(const IQuestCriteriaTriggerConfig& config, const TriggerService& triggers);

    const BigInteger& TriggerCount() const { return _triggerCount; }
    /// Takes the saved count over, unless the criterion has since come to count something else.
    void Restore(const IQuestCriteriaCheckerTriggerDecoder& decoder);

    BigInteger CurrentProgress() const override { return _triggerCount; }
    BigInteger TargetProgress() const override { return _config.Count(); }
    void Dispose() override { _subscription.Reset(); }

    void Encode(IEncoder& encoder) const override;
    std::string ToString() const;

private:
    TriggerLogicType _triggerLogicType;
    BigInteger _triggerCount;
    Subscription _subscription;
};

/// A scripted condition, which has no progress to show.
class QuestCriteriaCheckerRestriction final : public IQuestCriteriaChecker {
public:
    QuestCriteriaCheckerRestriction(const QuestCriteriaRestrictionConfig& config, IProcessor& processor)
        : _config(config), _processor(processor) {}

    std::string_view TypeName() const override { return "QuestCriteriaCheckerRestriction"; }
    bool CheckCriteria() const override;
    const IQuestProgress* GetProgress() const override { return nullptr; }

private:
    const QuestCriteriaRestrictionConfig& _config;
    IProcessor& _processor;
};

} // namespace wardwell
