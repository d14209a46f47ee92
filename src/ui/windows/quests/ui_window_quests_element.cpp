/*
 * Fills one cell of the quest list with its text, picture, reward and progress, and with the look
 * of a completed or open quest. SetContent can run again for a cell with another quest, so it
 * replaces the button handlers and sets the parts of both states each time. Claiming goes to the
 * command handler and starting goes to the guide, which may close the parent window.
 */
#include "ui/windows/quests/ui_window_quests_element.h"

#include "base/format.h"
#include "commands/actions/command_handler.h"
#include "config/assets/localization_configs.h"
#include "config/quests/quest_configs.h"
#include "engine/canvas/label.h"
#include "engine/controls/slider.h"
#include "engine/templates/template_fields.h"
#include "model/quests/quest_entry.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/framework/window_base.h"
#include "ui/windows/quests/quest_guide.h"

namespace wardwell {

void UIWindowQuestsElement::Read(FieldReader& read) {
    read("defaultBackground", _defaultBackground)("completedBackground", _completedBackground);
    read("description", _description)("image", _image)("reward", _reward);
    read("progressObject", _progressObject)("slider", _slider)("progressCaption", _progressCaption);
    read("buttonGetReward", _buttonGetReward)("buttonStartQuest", _buttonStartQuest);
}

void UIWindowQuestsElement::SetContent(const QuestEntry& quest, UIWindowBase& parentWindow) {
    const auto& config = quest.Config();
    if (const auto* view = config.View.As<QuestViewCommonConfig>()) ShowView(*view);
    ShowProgress(quest);
    ShowCompleted(quest.IsCriteriaMarkedCompleted());
    // Both handlers hold the quest's config by reference, and the second also the parent window,
    // so these must live as long as the buttons can be clicked.
    _buttonGetReward->OnClick = [this, &config] { _commandHandler.CompleteQuest(config.Key); };
    _buttonStartQuest->OnClick = [this, &config, &parentWindow] { _guide.GoTo(config, parentWindow); };
}

void UIWindowQuestsElement::ShowView(const QuestViewCommonConfig& view) {
    _description->SetText(view.DescriptionIdRef() ? view.DescriptionIdRef()->Text() : "");
    _image->SetContent(view.ImageIconRef());
    const auto* money = view.RewardMoneyIdRef();
    // A view that names no currency hides the reward.
    _reward->Object().SetActive(money != nullptr);
    if (money) _reward->SetContent(*money, BigInteger(view.RewardMoneyAmount));
}

void UIWindowQuestsElement::ShowProgress(const QuestEntry& quest) {
    _progressObject->SetActive(quest.HasProgression());
    if (!quest.HasProgression()) return;
    const auto current = quest.GetCurrentProgress(), target = quest.GetTargetProgress();
    // A target of 0 counts as full, which avoids dividing by zero, and so does a current value
    // past the target. Converting before dividing keeps the fraction: 3 of 12 gives 0.25, and 15
    // of 12 gives 1.
    _slider->SetValue(current >= target || target == 0 ? 1
                                                       : static_cast<float>(current.ToDouble() / target.ToDouble()));
    // The caption is not capped like the slider: 15 of 12 reads 15/12.
    _progressCaption->SetText(Format("{0}/{1}", current, target));
}

void UIWindowQuestsElement::ShowCompleted(bool isCompleted) {
    _completedBackground->SetActive(isCompleted);
    _buttonGetReward->SetVisibility(isCompleted);
    _defaultBackground->SetActive(!isCompleted);
    _buttonStartQuest->SetVisibility(!isCompleted);
}

} // namespace wardwell
