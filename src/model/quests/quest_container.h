#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"

namespace wardwell {

class INotificationCenterSender;
class IQuestContainerDecoder;
class IQuestEntryFactory;
class QuestEntry;

/// The active quests. It never tests criteria, and an operation on a quest that is not active does nothing.
class QuestContainer final : public IEncodable, public NotificationSender {
public:
    static constexpr std::string_view DataKey = "QuestContainer";

    QuestContainer(const IQuestEntryFactory& questEntryFactory, INotificationCenterSender& notifications)
        : _questEntryFactory(questEntryFactory), _notifications(notifications) {}

    /// By quest key, in the order of activation.
    const OrderedMap<std::string, std::shared_ptr<QuestEntry>>& ActiveQuests() const { return _activeQuests; }
    std::shared_ptr<QuestEntry> GetActiveQuest(std::string_view questId) const;
    bool IsQuestActive(std::string_view questId) const { return _activeQuests.Contains(questId); }

    /// A quest that is active already keeps its entry and its progress.
    void ActivateQuest(std::shared_ptr<QuestEntry> entry);
    void DeactivateQuest(std::string_view questId);
    void CancelQuest(std::string_view questId) { DeactivateQuest(questId); }
    /// Pays the reward, then removes the quest. It stays active when the reward fails.
    void CompleteQuest(std::string_view questId);
    void MarkCriteriaQuestComplete(std::string_view questId);

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IQuestContainerDecoder& decoder);

private:
    const IQuestEntryFactory& _questEntryFactory;
    INotificationCenterSender& _notifications;
    OrderedMap<std::string, std::shared_ptr<QuestEntry>> _activeQuests;
};

} // namespace wardwell
