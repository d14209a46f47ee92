#pragma once

#include <string>
#include <vector>

#include "app/loading/dispatcher/loader_windows.h"
#include "app/services/ads/ads_windows.h"
#include "base/container.h"
#include "engine/scene/scene.h"

namespace wardwell {

/// Takes the window manager's place for the loading pipeline and the ads, and keeps what they ask to be shown.
class RecordingWindows final : public ILoaderWindows, public IAdsWindows {
public:
    /// "video error", or "error: " and the debug text.
    std::vector<std::string> Popups;
    /// These are set while their window is open.
    std::function<void()> CancelWaiting;
    std::function<void(bool)> AnswerTerms;
    IAdPlayback* Ad = nullptr;

    explicit RecordingWindows(Scene& scene) : _views(scene.Create("LoaderViews")) {}

    static void InstallTo(Container& container) { container.Bind<RecordingWindows, ILoaderWindows, IAdsWindows>(); }

    /// "screen", or a throbber's text.
    std::vector<std::string> Views() const {
        std::vector<std::string> names;
        for (const auto& view : _views.Children()) names.push_back(view->Name());
        return names;
    }

    SceneObject& CreateLoaderScreen() override { return CreateLoaderThrobber("screen"); }
    SceneObject& CreateLoaderThrobber(const std::string& text) override {
        return _views.GetScene().Create(text, &_views);
    }
    void ShowPopupError(const std::string&, const std::string&, const std::string&, const std::string& debugText,
                        std::function<void()>) override {
        Popups.push_back("error: " + debugText);
    }
    void ShowPopupVideoError(std::function<void()>, const std::string&) override { Popups.push_back("video error"); }
    void ShowGDPRDialog(std::function<void(bool)> callback) override { AnswerTerms = std::move(callback); }
    void ShowPopupWaiting(std::function<void()> buttonAction) override { CancelWaiting = std::move(buttonAction); }
    void HidePopupWaiting() override { CancelWaiting = nullptr; }
    void ShowAdPlaceholder(IAdPlayback& ad) override { Ad = &ad; }
    void HideAdPlaceholder() override { Ad = nullptr; }

private:
    SceneObject& _views;
};

} // namespace wardwell
