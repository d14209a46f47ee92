#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class ICommandHandler;
class IconElement;
class Label;
class QuestEntry;
class QuestGuide;
class Slider;
class UIPriceObject;
class UISimpleButton;
class UIWindowBase;
struct QuestViewCommonConfig;

/// The card of one quest: its reward to take when it is done, and until then the way to it.
class UIWindowQuestsElement final : public Component {
public:
    UIWindowQuestsElement(ICommandHandler& commandHandler, const QuestGuide& guide)
        : _commandHandler(commandHandler), _guide(guide) {}

    void Read(FieldReader& read) override;
    void SetContent(const QuestEntry& quest, UIWindowBase& parentWindow);

private:
    void ShowView(const QuestViewCommonConfig& view);
    void ShowProgress(const QuestEntry& quest);
    void ShowCompleted(bool isCompleted);

    ICommandHandler& _commandHandler;
    const QuestGuide& _guide;
    Handle<SceneObject> _defaultBackground, _completedBackground, _progressObject;
    Handle<Label> _description, _progressCaption;
    Handle<IconElement> _image;
    Handle<Slider> _slider;
    Handle<UIPriceObject> _reward;
    Handle<UISimpleButton> _buttonGetReward, _buttonStartQuest;
};

} // namespace wardwell
