/*
 * Runs two quest rules from a frame hook and keeps a cached, sorted list of active quests. A frame
 * first completes at most one quest whose rule allows it, then examines at most one active quest
 * for marking. Changes in the quest container invalidate the list, which is rebuilt when
 * ActiveQuestsSorted is next called.
 */
#include "world/services/quest_complete_service.h"

#include "commands/actions/command_handler.h"
#include "config/i_config_manager.h"
#include "config/quests/quest_configs.h"
#include "model/notifications/notifications.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "world/services/prompt_windows.h"

namespace wardwell {

QuestCompleteService::QuestCompleteService(const QuestContainer& quests, const IConfigManagerExtended& configManager,
                                           ICommandHandler& commandHandler, IPromptWindows& windows,
                                           UpdateFrameService::IFactory& hookFactory,
                                           INotificationListenerFactory& listeners)
    : _quests(quests),
      _questList(configManager.QuestList()),
      _commandHandler(commandHandler),
      _windows(windows),
      _hookFactory(hookFactory),
      _listener(listeners.Create()) {}

void QuestCompleteService::Start() {
    _hook = _hookFactory.Create(
        [this] {
            CompleteOneQuest();
            ExamineNextQuest();
        },
        "QuestCompleteService");
    _listener->StartListen(&_quests, [this](const INotificationContainer& batch) {
        if (!batch.First<NotificationChanged>()) return;
        // Set before the event, so that a handler calling ActiveQuestsSorted gets a rebuilt list
        // and not the stale one.
        _isDirty = true;
        OnActiveQuestsSortedChanged.Invoke();
    });
}

void QuestCompleteService::Dispose() {
    _hook.reset();
    _listener->Dispose();
}

const std::vector<std::shared_ptr<QuestEntry>>& QuestCompleteService::ActiveQuestsSorted() {
    if (!_isDirty) return _activeQuestsSorted;
    _activeQuestsSorted.clear();
    // Two passes over the config list put marked quests first and keep config order within both
    // groups: with A, B and C active and B and C marked, the result is B, C, A.
    for (const bool isMarked : {true, false})
        for (const auto* config : _questList)
            if (auto quest = _quests.GetActiveQuest(config->Key);
                quest && quest->IsCriteriaMarkedCompleted() == isMarked)
                _activeQuestsSorted.push_back(std::move(quest));
    _isDirty = false;
    return _activeQuestsSorted;
}

void QuestCompleteService::CompleteOneQuest() {
    const bool isWindowOpen = _windows.OpenWindowsCount() > 0;
    for (const auto& [key, quest] : _quests.ActiveQuests()) {
        const auto* rule = quest->Config().AutoComplete.As<QuestAutoCompleteOptionsConfig>();
        if (!rule || (rule->CheckNoWindowOpen && isWindowOpen) || !quest->IsCriteriaMet()) continue;
        // The config's key, because the container's dies with the entry.
        _commandHandler.CompleteQuest(quest->Config().Key);
        // The command may change the container this loop walks, so the loop ends here; other
        // quests that are ready wait for later frames.
        return;
    }
}

void QuestCompleteService::ExamineNextQuest() {
    if (_questList.empty()) return;
    // Resumes after the quest examined last and passes over inactive ones in the same frame. With
    // three configs and the middle one inactive, one frame examines 0 and the next examines 2,
    // which leaves the index at 3; the remainder turns that into 0 for the frame after.
    for (_nextToExamine %= _questList.size(); _nextToExamine < _questList.size();) {
        const auto& config = *_questList[_nextToExamine++];
        const auto quest = _quests.GetActiveQuest(config.Key);
        if (!quest) continue;
        if (config.AutoComplete.As<QuestAutoCompleteMarkCriteriaConfig>() && !quest->IsCriteriaMarkedCompleted() &&
            quest->IsCriteriaMet())
            _commandHandler.MarkCriteriaQuestComplete(config.Key);
        return;
    }
}

} // namespace wardwell
