#pragma once

#include <memory>

#include "engine/canvas/panel.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

class DispatchingServiceBufferMain;

/// A button that is paid with an ad, or is free for a player who has bought ads off.
class UIButtonAds final : public UIButtonText {
public:
    using UIButtonText::UIButtonText;

    void Read(FieldReader& read) override;
    void SetAdsReady(bool ready, bool free);

private:
    Handle<SceneObject> _normalContent, _freeContent, _loadingBlip;
    PanelLook _adsLook, _freeLook;
};

/// Makes a tap on an ad button play an ad, and tells whether the reward was earned.
class ButtonAdsController {
public:
    /// Runs seconds after the tap, when the button and its window may be gone and the reward is still due:
    /// capture services and handles, never a component's `this`.
    using Completion = std::function<void(bool success)>;

    class IFactory {
    public:
        virtual ~IFactory() = default;
        [[nodiscard]] virtual std::unique_ptr<ButtonAdsController> Create(UIButtonAds& button,
                                                                          Completion onAdsWatchComplete,
                                                                          std::string placement, bool free) = 0;
    };

    ButtonAdsController(DispatchingServiceBufferMain& buffer, UIButtonAds& button, Completion onAdsWatchComplete,
                        std::string placement, bool free);

    void SetAdsReady(bool ready, bool free) { _button->SetAdsReady(ready, free); }

private:
    Handle<UIButtonAds> _button;
};

/// Makes the controllers of ad buttons.
class ButtonAdsControllerFactory final : public ButtonAdsController::IFactory {
public:
    explicit ButtonAdsControllerFactory(DispatchingServiceBufferMain& buffer) : _buffer(buffer) {}

    std::unique_ptr<ButtonAdsController> Create(UIButtonAds& button, ButtonAdsController::Completion onAdsWatchComplete,
                                                std::string placement, bool free) override;

private:
    DispatchingServiceBufferMain& _buffer;
};

} // namespace wardwell
