/*
 * Moves quests through activation, completion and removal, and posts a notification when the set
 * of active quests changes or a quest's criteria are marked as met. Lookups return shared
 * pointers, so an entry stays alive while it is being worked on, even if it leaves the map
 * meanwhile. Loading bypasses activation and posts nothing.
 */
#include "model/quests/quest_container.h"

#include "base/error.h"
#include "config/quests/quest_configs.h"
#include "model/notifications/notifications.h"
#include "model/quests/quest_entry.h"
#include "model/save/decoders/quest_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

std::shared_ptr<QuestEntry> QuestContainer::GetActiveQuest(std::string_view questId) const {
    const auto* entry = _activeQuests.Find(questId);
    return entry ? *entry : nullptr;
}

void QuestContainer::ActivateQuest(std::shared_ptr<QuestEntry> entry) {
    const auto& key = Required(entry, "The quest to activate").Config().Key;
    // The entry passed in is dropped here, without a notification.
    if (IsQuestActive(key)) return;
    _activeQuests.Add(key, std::move(entry));
    _notifications.Post<NotificationChanged>(*this);
}

void QuestContainer::DeactivateQuest(std::string_view questId) {
    const auto entry = GetActiveQuest(questId);
    if (!entry) return;
    // Disposed before it is removed, and `entry` keeps the quest alive while its own key is used
    // for the removal.
    entry->Dispose();
    _activeQuests.Remove(entry->Config().Key);
    _notifications.Post<NotificationChanged>(*this);
}

void QuestContainer::CompleteQuest(std::string_view questId) {
    const auto entry = GetActiveQuest(questId);
    if (!entry) return;
    // An exception here skips the removal below, so the quest can be completed again later.
    entry->CompleteQuest();
    // The reward may have removed the quest, and with it the text that `questId` views.
    DeactivateQuest(entry->Config().Key);
}

void QuestContainer::MarkCriteriaQuestComplete(std::string_view questId) {
    const auto entry = GetActiveQuest(questId);
    if (!entry) return;
    entry->SetCriteriaCompleted();
    // The quest stays in the map: marking neither completes nor removes it.
    _notifications.Post<NotificationChanged>(*this);
}

void QuestContainer::Encode(IEncoder& encoder) const {
    // The keys are left out, because loading takes them from the configs of the entries again.
    encoder.Encode(DataKey, _activeQuests.Values());
}

// A saved quest for which the factory returns null is skipped, and the others still load.
void QuestContainer::SetupFromDecoder(const IQuestContainerDecoder& decoder) {
    for (const auto& saved : decoder.Quests())
        if (const auto entry = _questEntryFactory.CreateFromDecoder(*saved))
            _activeQuests.Add(entry->Config().Key, entry);
}

} // namespace wardwell
