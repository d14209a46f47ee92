/*
 * Fills the quest panel from the sorted list of active quests. Awake subscribes to changes of that
 * list and of the language, and both lead to RefreshContent. That method works everything out anew
 * from the service and keeps no result between calls, so it can be repeated freely once Read has
 * bound the scene parts.
 */
#include "ui/framework/hud/quest_recommendation.h"

#include <algorithm>

#include "app/services/localization/language_manager.h"
#include "app/util/resource_manager.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "model/quests/quest_entry.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/price_object.h"
#include "ui/framework/windows_manager.h"
#include "world/services/quest_complete_service.h"

namespace wardwell {

void UIQuestRecommendationHUD::Read(FieldReader& read) {
    read("openWindowQuests", _openWindowQuests)("content", _content)("counter", _counter)("counterCaption",
                                                                                          _counterCaption);
    read("questIcon", _questIcon)("description", _description)("reward", _reward);
}

void UIQuestRecommendationHUD::Awake() {
    _openWindowQuests->OnClick = [this] { _windows.ShowWindowQuests(); };
    _subscriptions.push_back(_questCompleteService.OnActiveQuestsSortedChanged.Subscribe([this] { RefreshContent(); }));
    // The language passed in is ignored, since a refresh fetches the texts again anyway.
    _subscriptions.push_back(
        _languageManager.AddLanguageChangedHandler([this](const std::string&) { RefreshContent(); }));
}

void UIQuestRecommendationHUD::RefreshContent() {
    const auto& quests = _questCompleteService.ActiveQuestsSorted();
    const auto rewardCount = std::ranges::count_if(quests, &QuestEntry::IsCriteriaMarkedCompleted);
    _content->SetActive(!quests.empty());
    _counter->SetActive(rewardCount > 0);
    _counterCaption->SetText(std::to_string(rewardCount));
    // The panel is already hidden at this point, and front() below needs at least one quest.
    if (quests.empty()) return;

    // The first unfinished quest in the service's order is recommended. For done, open, open, the
    // second is shown and the counter reads 1. When all are done, the first one stands in.
    const auto unfinished = std::ranges::find_if_not(quests, &QuestEntry::IsCriteriaMarkedCompleted);
    const auto& recommended = unfinished != quests.end() ? *unfinished : quests.front();
    const auto* view = recommended->Config().View.As<QuestViewCommonConfig>();
    if (!view) return;
    _questIcon->SetSprite(_spriteManager.GetSprite(view->ImageIconRef()));
    _description->SetText(Required(view->DescriptionIdRef(), "quest description").Text());
    _reward->SetContent(Required(view->RewardMoneyIdRef(), "quest reward's money"), view->RewardMoneyAmount);
}

} // namespace wardwell
