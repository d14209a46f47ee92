/*
 * Runs an active quest from creation or loading through to its reward. The factory joins a config,
 * a criterion checker and a start time into an entry; the entry passes progress questions to the
 * checker and, on completion, runs the bonus scripts and reports them. Checking the criterion
 * before CompleteQuest is up to the caller.
 */
#include "model/quests/quest_entry.h"

#include "base/format.h"
#include "config/i_config_manager.h"
#include "config/quests/quest_configs.h"
#include "model/clock/clock.h"
#include "model/notifications/notification_observers.h"
#include "model/save/decoders/quest_decoders.h"
#include "model/save/encoder.h"
#include "model/scripting/processor.h"
#include "model/services/analytics_service.h"
#include "model/services/hard_currency_report.h"

namespace wardwell {

QuestEntry::QuestEntry(const QuestConfig& config, std::unique_ptr<IQuestCriteriaChecker> criteria, std::int64_t startAt,
                       const Services& services)
    : _config(config), _questCriteria(std::move(criteria)), _startAt(startAt), _services(services) {}

// A missing criterion or one without progress, such as a scripted restriction, gives false.
// Otherwise the bar is shown unless a common view config forces a plain done or not done display.
bool QuestEntry::HasProgression() const {
    const auto* view = _config.View.As<QuestViewCommonConfig>();
    return Progress() && !(view && view->ForceBooleanProgress);
}

BigInteger QuestEntry::GetCurrentProgress() const {
    return Progress() ? Progress()->CurrentProgress() : 0;
}

BigInteger QuestEntry::GetTargetProgress() const {
    return Progress() ? Progress()->TargetProgress() : 0;
}

void QuestEntry::CompleteQuest() {
    PerformRewardBonus();
    _services.Analytics.SendEvent("mission_action", {{"mission_id", _config.Key}, {"stepNumber", "reward_taken"}});
}

void QuestEntry::PerformRewardBonus() {
    // Without a main bonus nothing is run, the additional bonuses included.
    if (!_config.CompleteBonus) return;

    // The observer has to exist before the first script runs, as its total is read after the last
    // one to report hard currency paid by all of them together.
    NotificationObserverMoneyChange paid(_services.Observers, _services.ConfigManager);
    const auto label = "questReward-" + _config.Key;
    // Each is a script of its own: one that fails leaves the others to pay, and the quest is completed all the same,
    // since the additional bonuses are what start the next quests.
    _services.Processor.TryExecuteCommand(_config.CompleteBonus, label);
    for (const auto& bonus : _config.AdditionalBonuses)
        if (bonus) _services.Processor.TryExecuteCommand(bonus, label);

    if (paid.IsHard() && paid.Amount() > 0)
        ReportHardCurrency(_services.Analytics, "mission_reward", _config.Key, paid.Amount());
}

void QuestEntry::Dispose() {
    if (_questCriteria) _questCriteria->Dispose();
}

void QuestEntry::Encode(IEncoder& encoder) const {
    encoder.Encode("QuestId", _config.Key);
    encoder.EncodeInRange("StartAt", _startAt, SaveLimits::Time);
    // The cast gives null for a missing checker and for one with no state of its own. Those are
    // rebuilt from the config on loading, while a trigger count would be lost if it were not
    // written.
    encoder.EncodeNotNull("Criteria", dynamic_cast<const IEncodable*>(_questCriteria.get()));
    encoder.Encode("IsCriteriaMarkedCompleted", _isCriteriaMarkedCompleted);
}

std::string QuestEntry::ToString() const {
    return Format("{0}, {1}", _config.Key, _questCriteria ? _questCriteria->TypeName() : "");
}

std::shared_ptr<QuestEntry> QuestEntryFactory::Create(const QuestConfig& config) const {
    return std::make_shared<QuestEntry>(config, _criteriaFactory.CreateCriteria(config.Criteria()), _clock.NowTicks(),
                                        _services);
}

// The criterion is restored when the save has one and made new from the config otherwise. The
// start time comes from the save, not from the clock, and the completed mark is set again so that
// a quest already marked stays so.
std::shared_ptr<QuestEntry> QuestEntryFactory::CreateFromDecoder(const IQuestEntryDecoder& decoder) const {
    const QuestConfig* config = _services.ConfigManager.QuestTable().Find(decoder.QuestId());
    if (!config) return nullptr;

    const auto saved = decoder.DecodeCriteria();
    auto criteria = saved ? _criteriaFactory.CreateCriteriaFromDecoder(config->Criteria(), *saved)
                          : _criteriaFactory.CreateCriteria(config->Criteria());
    auto entry = std::make_shared<QuestEntry>(*config, std::move(criteria), decoder.StartAt(), _services);
    if (decoder.IsCriteriaMarkedCompleted()) entry->SetCriteriaCompleted();
    return entry;
}

} // namespace wardwell
