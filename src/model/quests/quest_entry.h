#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/big_integer.h"
#include "model/quests/quest_criteria_checker.h"
#include "model/save/encodable.h"

namespace wardwell {

class IAnalyticsService;
class IClock;
class IConfigManager;
class INotificationObserver;
class IProcessor;
class IQuestEntryDecoder;
struct QuestConfig;

/// An active quest: its progress, and the reward that completing it pays.
class QuestEntry final : public IEncodable {
public:
    /// What paying a reward needs.
    struct Services {
        IProcessor& Processor;
        IAnalyticsService& Analytics;
        const IConfigManager& ConfigManager;
        INotificationObserver& Observers;
    };

    QuestEntry(const QuestConfig& config, std::unique_ptr<IQuestCriteriaChecker> criteria, std::int64_t startAt,
               const Services& services);

    const QuestConfig& Config() const { return _config; }

    bool IsCriteriaMet() const { return _questCriteria && _questCriteria->CheckCriteria(); }
    /// A marked quest can be completed even when its criterion has stopped holding.
    bool IsCriteriaMarkedCompleted() const { return _isCriteriaMarkedCompleted; }
    void SetCriteriaCompleted() { _isCriteriaMarkedCompleted = true; }

    /// Whether the quest is shown with a progress bar.
    bool HasProgression() const;
    BigInteger GetCurrentProgress() const;
    BigInteger GetTargetProgress() const;

    /// Pays the reward and reports it, whether or not the criterion holds.
    void CompleteQuest();
    void PerformRewardBonus();
    void Dispose();

    void Encode(IEncoder& encoder) const override;
    std::string ToString() const;

private:
    const IQuestProgress* Progress() const { return _questCriteria ? _questCriteria->GetProgress() : nullptr; }

    const QuestConfig& _config;
    std::unique_ptr<IQuestCriteriaChecker> _questCriteria;
    std::int64_t _startAt;
    bool _isCriteriaMarkedCompleted = false;
    Services _services;
};

/// Makes new and saved quests.
class IQuestEntryFactory {
public:
    virtual ~IQuestEntryFactory() = default;

    virtual std::shared_ptr<QuestEntry> Create(const QuestConfig& config) const = 0;
    /// Null for a quest that the content no longer has.
    virtual std::shared_ptr<QuestEntry> CreateFromDecoder(const IQuestEntryDecoder& decoder) const = 0;
};

/// Gives each quest the checker of its criterion.
class QuestEntryFactory final : public IQuestEntryFactory {
public:
    QuestEntryFactory(const IQuestCriteriaFactory& criteriaFactory, const IClock& clock,
                      const IConfigManager& configManager, IProcessor& processor, IAnalyticsService& analytics,
                      INotificationObserver& observers)
        : _criteriaFactory(criteriaFactory), _clock(clock), _services{processor, analytics, configManager, observers} {}

    std::shared_ptr<QuestEntry> Create(const QuestConfig& config) const override;
    std::shared_ptr<QuestEntry> CreateFromDecoder(const IQuestEntryDecoder& decoder) const override;

private:
    const IQuestCriteriaFactory& _criteriaFactory;
    const IClock& _clock;
    QuestEntry::Services _services;
};

} // namespace wardwell
