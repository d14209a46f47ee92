#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "app/clock/update_frame_service.h"
#include "app/util/notification_listener.h"
#include "base/event.h"

namespace wardwell {

class ICommandHandler;
class IConfigManagerExtended;
class IPromptWindows;
class QuestContainer;
class QuestEntry;
struct QuestConfig;

/// Completes or marks the quests whose rule asks for it, and serves the active ones in display order.
class QuestCompleteService {
public:
    Event<> OnActiveQuestsSortedChanged;

    QuestCompleteService(const QuestContainer& quests, const IConfigManagerExtended& configManager,
                         ICommandHandler& commandHandler, IPromptWindows& windows,
                         UpdateFrameService::IFactory& hookFactory, INotificationListenerFactory& listeners);

    void Start();
    void Dispose();

    /// Those whose reward is waiting come first. Copy it before running a command.
    const std::vector<std::shared_ptr<QuestEntry>>& ActiveQuestsSorted();

private:
    void CompleteOneQuest();
    void ExamineNextQuest();

    const QuestContainer& _quests;
    const std::vector<const QuestConfig*>& _questList;
    ICommandHandler& _commandHandler;
    IPromptWindows& _windows;
    UpdateFrameService::IFactory& _hookFactory;
    std::unique_ptr<UpdateFrameService> _hook;
    std::unique_ptr<NotificationListener> _listener;
    std::size_t _nextToExamine = 0;
    std::vector<std::shared_ptr<QuestEntry>> _activeQuestsSorted;
    bool _isDirty = true;
};

} // namespace wardwell
