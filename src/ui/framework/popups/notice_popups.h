#pragma once

#include <functional>
#include <string_view>

#include "ui/framework/window_base.h"

namespace wardwell {

class ILocalizationResolver;
class Label;
class UIButtonText;
class UISimpleButton;

/// A popup with one button that closes it and then acts for whoever opened it.
class NoticePopup : public UIWindowBase {
public:
    std::function<void()> ButtonAction;

    void Read(FieldReader& read) override;

protected:
    void HandleButtonClick();

    Handle<UISimpleButton> _buttonClose;
};

/// Tells of a loading step that failed, with its reason.
class UIPopupError final : public NoticePopup {
public:
    explicit UIPopupError(const ILocalizationResolver& localization) : _localization(localization) {}

    void Read(FieldReader& read) override;
    void SetContent(std::string_view title, std::string_view text, std::string_view buttonTitle,
                    std::string_view debugText);

private:
    const ILocalizationResolver& _localization;
    Handle<Label> _labelTitle, _labelText, _errorLabel, _errorDescription;
    Handle<UIButtonText> _buttonOk;
};

/// Tells that there is no ad to show.
class UIPopupVideoError final : public NoticePopup {
public:
    void Read(FieldReader& read) override;
    /// An empty title leaves the button's own.
    void SetContent(std::string_view buttonTitle);

private:
    Handle<UIButtonText> _buttonOk;
};

/// Stands while an ad loads. Its cross gives up the wait.
class UIPopupWaiting final : public NoticePopup {
public:
    void SetContent();
};

} // namespace wardwell
