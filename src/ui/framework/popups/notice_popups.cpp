/*
 * Fills the notice popups, which share a close button and one optional action. Read binds the
 * parts, and SetContent decides which buttons merely close and which run HandleButtonClick. In the
 * error and video popups the cross only closes, while in the waiting popup the cross itself runs
 * the action.
 */
#include "ui/framework/popups/notice_popups.h"

#include "app/services/localization/localization_manager.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

void NoticePopup::Read(FieldReader& read) {
    read("buttonClose", _buttonClose);
}

void NoticePopup::HandleButtonClick() {
    // Closing comes first, so the OnClose listeners have run by the time the action starts.
    Close();
    if (ButtonAction) ButtonAction();
}

void UIPopupError::Read(FieldReader& read) {
    NoticePopup::Read(read("labelTitle", _labelTitle)("labelText", _labelText)("buttonOk", _buttonOk));
    read("errorLabel", _errorLabel)("errorDescription", _errorDescription);
}

void UIPopupError::SetContent(std::string_view title, std::string_view text, std::string_view buttonTitle,
                              std::string_view debugText) {
    _labelTitle->SetText(title);
    _labelText->SetText(text);
    _buttonClose->OnClick = [this] { Close(); };
    _buttonOk->SetContent(buttonTitle, [this] { HandleButtonClick(); });
    _errorLabel->SetText(_localization.GetText("Popup_Error_Header"));
    _errorDescription->SetText(debugText);
}

void UIPopupVideoError::Read(FieldReader& read) {
    NoticePopup::Read(read("buttonOk", _buttonOk));
}

void UIPopupVideoError::SetContent(std::string_view buttonTitle) {
    _buttonClose->OnClick = [this] { Close(); };
    _buttonOk->OnClick = [this] { HandleButtonClick(); };
    // SetContent takes a title and an action together, so the handler set above is passed in
    // again.
    if (!buttonTitle.empty()) _buttonOk->SetContent(buttonTitle, _buttonOk->OnClick);
}

void UIPopupWaiting::SetContent() {
    _buttonClose->OnClick = [this] { HandleButtonClick(); };
}

} // namespace wardwell
