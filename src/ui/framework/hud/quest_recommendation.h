/*
 * Declares the quest panel of the HUD, which listens to the quest service and the language manager
 * between Awake and OnDestroy. The services are held by reference and must outlive it.
 */
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class ILanguageManager;
class Label;
class Picture;
class QuestCompleteService;
class SpriteManager;
class UIPriceObject;
class UISimpleButton;
class UIWindowsManager;

/// Shows the quest to do next and how many rewards are waiting, and opens the quests window.
class UIQuestRecommendationHUD final : public Component {
public:
    UIQuestRecommendationHUD(QuestCompleteService& questCompleteService, const SpriteManager& spriteManager,
                             UIWindowsManager& windows, ILanguageManager& languageManager)
        : _questCompleteService(questCompleteService),
          _spriteManager(spriteManager),
          _windows(windows),
          _languageManager(languageManager) {}
    void Read(FieldReader& read) override;

    // Public because Awake only subscribes: the owner has to call this once for the first content,
    // as the HUD does in its Start.
    void RefreshContent();

private:
    void Awake() override;
    // The stored callbacks capture this component, so they must be released before it goes away.
    void OnDestroy() override { _subscriptions.clear(); }

    QuestCompleteService& _questCompleteService;
    const SpriteManager& _spriteManager;
    UIWindowsManager& _windows;
    ILanguageManager& _languageManager;
    Handle<UISimpleButton> _openWindowQuests;
    Handle<SceneObject> _content, _counter;
    Handle<Picture> _questIcon;
    Handle<Label> _description, _counterCaption;
    Handle<UIPriceObject> _reward;
    // Holds two entries after Awake, one for the quests and one for the language.
    Subscriptions _subscriptions;
};

} // namespace wardwell
