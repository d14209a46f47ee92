#pragma once

#include <string>
#include <string_view>

#include "app/util/component_object_pool.h"
#include "engine/scene/component.h"
#include "engine/templates/template_library.h"

namespace wardwell {

class DebugHudController;
class IAdMediation;
class IConfigManager;
class ISceneObjectInstantiator;
class Label;
class UISimpleButton;

/// Names one cheat of the tables. A tap runs nothing: no developer tool changes the game.
class UIWindowCheatsElement final : public Component {
public:
    void Read(FieldReader& read) override;
    void SetContent(const std::string& key, std::string_view title);

private:
    Handle<Label> _caption;
};

/// Lists the cheats and switches the other developer tools. The window manager does not know it.
class UIWindowCheats final : public Component {
public:
    UIWindowCheats(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                   IAdMediation& adMediation, DebugHudController& debugHud)
        : _instantiator(instantiator), _configManager(configManager), _adMediation(adMediation), _debugHud(debugHud) {}

    void Read(FieldReader& read) override;

    void RefreshContent() { FilterCheats(""); }
    /// Lists the cheats whose title holds the text, in any case.
    void FilterCheats(std::string_view substring);
    void Close() { Object().Destroy(); }

private:
    void Awake() override;
    UIWindowCheatsElement& CreateCheatButton();
    void ShowMediationDebugger();
    static void ShowPerformanceAnalyser();
    void ToggleDebugHud();

    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    IAdMediation& _adMediation;
    DebugHudController& _debugHud;
    Handle<UISimpleButton> _closeButton, _debugAdsButton, _performanceAnalyser, _debugHudButton;
    Handle<SceneObject> _contentTransform;
    TemplateRef _cheatButtonTemplate = nullptr;
    ComponentObjectPool<UIWindowCheatsElement> _cheatButtonsPool{[this]() -> auto& {return CreateCheatButton();
}
}; // namespace wardwell
}
;

} // namespace wardwell
