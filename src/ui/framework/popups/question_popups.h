#pragma once

#include <functional>

#include "app/clock/clock_service.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class Application;
class Toggle;
class UISimpleButton;

/// Asks whether the player means to leave the game.
class UIPopupExit final : public UIWindowBase {
public:
    explicit UIPopupExit(Application& application) : _application(application) {}

    void Read(FieldReader& read) override;
    void Setup();

private:
    Application& _application;
    Handle<UISimpleButton> _crossButton, _yesButton, _noButton;
};

/// Asks for the player's consent, and holds the game clock meanwhile.
class UIPopupTermsOfUse final : public UIWindowBase {
public:
    explicit UIPopupTermsOfUse(ClockService& clockService) : _clockService(clockService) {}

    void Read(FieldReader& read) override;
    /// The callback does not run when the back key closes the popup.
    void SetContent(std::function<void(bool)> consentedCallback);

private:
    void BeforeClose() override { _clockService.Resume(_pauseReason); }

    ClockService& _clockService;
    PauseReason _pauseReason{"Terms Of Use Window"};
    Handle<UISimpleButton> _buttonClose;
    Handle<Toggle> _toggleAgree;
    Subscription _toggleChanged;
};

} // namespace wardwell
