/*
 * Runs the question about leaving and the one about consent. In the first, Yes quits and the other
 * buttons close. In the second, the clock is paused from SetContent until BeforeClose resumes it
 * with the same reason.
 */
#include "ui/framework/popups/question_popups.h"

#include "engine/controls/toggle.h"
#include "engine/templates/template_fields.h"
#include "platform/application.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

void UIPopupExit::Read(FieldReader& read) {
    read("crossButton", _crossButton)("yesButton", _yesButton)("noButton", _noButton);
}

void UIPopupExit::Setup() {
    _crossButton->OnClick = _noButton->OnClick = [this] { Close(); };
    _yesButton->OnClick = [this] { _application.Quit(); };
}

void UIPopupTermsOfUse::Read(FieldReader& read) {
    read("buttonClose", _buttonClose)("toggleAgree", _toggleAgree);
}

void UIPopupTermsOfUse::SetContent(std::function<void(bool)> consentedCallback) {
    _buttonClose->OnClick = [this, callback = std::move(consentedCallback)] {
        if (callback) callback(_toggleAgree->IsOn());
        Close();
    };
    _clockService.Pause(_pauseReason);
    // The subscription below covers later changes of the toggle, so the button's starting state is
    // set here.
    _buttonClose->SetInteractable(_toggleAgree->IsOn());
    _toggleChanged = _toggleAgree->Changed.Subscribe([this](bool on) { _buttonClose->SetInteractable(on); });
}

} // namespace wardwell
