/*
 * Fills a window with one button for each cheat whose title matches a filter, and wires four fixed
 * buttons that close it or switch other tools. The list is rebuilt on each filtering from pooled
 * buttons, which CreateCheatButton makes from the template when the pool needs more.
 */
#include "ui/devtools/ui_window_cheats.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "base/text.h"
#include "config/i_config_manager.h"
#include "config/scripts/script_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "platform/vendor/ad_mediation.h"
#include "ui/devtools/debug_hud.h"
#include "ui/devtools/frame_rate.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

void UIWindowCheatsElement::Read(FieldReader& read) {
    read("caption", _caption);
}

void UIWindowCheatsElement::SetContent(const std::string& key, std::string_view title) {
    Object().SetName("cheat_button_" + key);
    _caption->SetText(title);
}

void UIWindowCheats::Read(FieldReader& read) {
    read("closeButton", _closeButton)("debugAdsButton", _debugAdsButton)("debugHudButton", _debugHudButton);
    read("performanceAnalyser", _performanceAnalyser);
    read("contentTransform", _contentTransform)("cheatButtonTemplate", _cheatButtonTemplate);
}

void UIWindowCheats::Awake() {
    _closeButton->OnClick = [this] { Close(); };
    _debugAdsButton->OnClick = [this] { ShowMediationDebugger(); };
    _performanceAnalyser->OnClick = &ShowPerformanceAnalyser;
    _debugHudButton->OnClick = [this] { ToggleDebugHud(); };
}

void UIWindowCheats::FilterCheats(std::string_view substring) {
    // Both sides are lowered, so "GOLD" finds "Add gold". An empty text is found in every title
    // and lists the whole table.
    const auto wanted = ToLower(substring);
    std::vector<const CheatBonusConfig*> cheats;
    for (const auto& [key, cheat] : _configManager.CheatBonusTable())
        if (ToLower(cheat.Title).find(wanted) != std::string::npos) cheats.push_back(&cheat);
    // The sort is stable, so cheats with an equal Order keep the sequence of the table: orders 2,
    // 1, 2 give the second, the first, the third.
    std::ranges::stable_sort(cheats, {}, &CheatBonusConfig::Order);

    // The buttons of the former list go back before new ones are taken, so they are reused and
    // none stays behind from the old filter.
    _cheatButtonsPool.ReleaseAll();
    int place = 0;
    for (const auto* cheat : cheats) {
        auto& button = _cheatButtonsPool.Get();
        button.SetContent(cheat->Key, cheat->Title);
        // The pool hands its buttons out in any order.
        button.Object().SetSiblingIndex(place++);
    }
}

UIWindowCheatsElement& UIWindowCheats::CreateCheatButton() {
    return _instantiator.InstantiateWithComponent<UIWindowCheatsElement>(_cheatButtonTemplate, _contentTransform.Get());
}

void UIWindowCheats::ShowMediationDebugger() {
    _adMediation.ShowDebugger();
}

void UIWindowCheats::ShowPerformanceAnalyser() {
    // Instance must be set by now; DeveloperTools creates the overlay before it opens this window.
    FPSMeter::Instance->SetActive(!FPSMeter::Instance->ActiveSelf());
}

void UIWindowCheats::ToggleDebugHud() {
    if (_debugHud.IsActive())
        _debugHud.Hide();
    else
        _debugHud.Show();
}

} // namespace wardwell
