/*
 * Makes windows from templates, tracks the open ones and does the upkeep around them. MakeWindow
 * notes each new window in _allWindows, which the back key walks, while AddWindowInfo also puts a
 * window in _openWindows, where its entry stays until OnClose fires. Update first drops an entry
 * whose window vanished without that event, then decides whether the HUD shows, then answers the
 * back key.
 */
#include "ui/framework/windows_manager.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "model/services/analytics_service.h"
#include "world/audio/audio_manager.h"
#include "world/camera/camera_service.h"

namespace wardwell {

UIWindowsManager::UIWindowsManager(ISceneObjectInstantiator& instantiator, const SpriteManager& spriteManager,
                                   AudioManager& audioManager, const IClock& clock, const IConfigManager& configManager,
                                   ICommandHandler& commandHandler, UpdateFrameService::IFactory& hookFactory,
                                   const CameraService& cameraService, IAnalyticsService& analytics, ITimers& timers,
                                   const Input& input, const ITimeSource& time)
    : _instantiator(instantiator),
      _spriteManager(spriteManager),
      _audioManager(audioManager),
      _clock(clock),
      _configManager(configManager),
      _commandHandler(commandHandler),
      _cameraService(cameraService),
      _analytics(analytics),
      _timers(timers),
      _input(input),
      _time(time),
      _hook(hookFactory.Create([this] { Update(); }, "UiManagerChecker")) {
    Log::Info("Creating UIWindowsManager");
}

void UIWindowsManager::CloseAllWindows() {
    // Closing a window may close or open others.
    std::vector<Handle<UIWindowBase>> windows;
    // Close erases the window's entry through OnClose, so looping over the list itself would step
    // on from an erased node.
    for (const auto& info : _openWindows) windows.push_back(info.Window);
    for (const auto& window : windows)
        if (window) window->Close();
}

// Holds only until the next Update, which sets the HUD's visibility from its own conditions.
void UIWindowsManager::ShowHud(bool show) {
    if (_uiHud) _uiHud->Object().SetActive(show);
}

void UIWindowsManager::SetVisibilityBuildingWindowButton(bool visible) {
    _visibilityBuildingWindowButton = visible;
    OnVisibilityBuildingWindowButtonChanged.Invoke();
}

void UIWindowsManager::ShowPopupLackOfGold(const ShopOfferConfig* offer) {
    try {
        FillPopupLackGold(offer);
    } catch (const std::exception& error) {
        Log::Error(std::string("Display reward was not configured or null! ") + error.what());
        // Filling can fail after the popup was made, so a half-filled one is closed.
        if (_popupLackGold) _popupLackGold->Close();
    }
}

void UIWindowsManager::HandleOpenPopupWindow(const std::string& offerId) {
    // Read before filling, which may make the popup. One that was already there has its entry, and
    // a second would count it twice.
    const bool wasOpen = static_cast<bool>(_uiPopupPromo);
    FillPopupPromo(offerId);
    if (_uiPopupPromo && !wasOpen) AddWindowInfo(*_uiPopupPromo);
}

void UIWindowsManager::HandleRejectVip(const std::string& offerId) {
    HandleOpenPopupWindow(offerId);
    if (_uiPopupPromo) _uiPopupPromo->Close();
}

UIWindowBase& UIWindowsManager::MakeWindow(std::string_view path) {
    auto& window = _instantiator.InstantiateWithComponent<UIWindowBase>(path, nullptr);
    std::erase_if(_allWindows, [](const auto& each) { return !each; });
    _allWindows.push_back(window);
    return window;
}

void UIWindowsManager::AddWindowInfo(UIWindowBase& window) {
    // The entry goes in first with an empty subscription, because the handler needs its iterator.
    // A std::list keeps that iterator valid while other entries come and go.
    const auto entry = _openWindows.insert(_openWindows.end(), {window, _time.UtcNow(), {}});
    entry->Closed = window.OnClose.Subscribe([this, entry] { _openWindows.erase(entry); });
}

void UIWindowsManager::PlayOpeningSound() const {
    _audioManager.PlayUISound("ButtonPress");
}

void UIWindowsManager::Update() {
    DropDeadWindow();
    if (_uiHud) ShowHud(_uiHud->HudEnabled && _cameraService.CameraTargetId().empty() && !_windowDialog);
    if (_input.BackPressed()) HandleBackKey();
}

void UIWindowsManager::DropDeadWindow() {
    const UtcTime now = _time.UtcNow();
    for (auto entry = _openWindows.begin(); entry != _openWindows.end(); ++entry) {
        // An entry checked at 10.0 s is passed over at 10.5 s and checked again at 11.0 s.
        if (now - entry->CheckActiveAt < std::chrono::seconds(1)) continue;
        entry->CheckActiveAt = now;
        if (entry->Window) continue;

        const std::string error = "window has been destroyed without OnClose callback is called";
        _openWindows.erase(entry);
        Log::Error("Logic error: " + error);
        // Returning here keeps the loop off the erased iterator; another dead window waits for a
        // later Update.
        return _analytics.SendEvent("LoggerError", {{"error", error}});
    }
}

void UIWindowsManager::HandleBackKey() {
    // An ad covers the game, and answers the key itself.
    if (_adPlaceholder) return;

    bool closedAny = false;
    // Walks a copy, since Close may open a window that MakeWindow appends to the vector.
    for (const auto& window : std::vector(_allWindows)) {
        if (!window || !window->ClosesOnBackKey()) continue;
        closedAny = true;
        window->Close();
    }
    // A tracked window that ignores the key also holds back the exit question.
    if (!closedAny && _openWindows.empty()) ShowPopupExit();
}

} // namespace wardwell
