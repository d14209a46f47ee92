/*
 * Picks what the player sees by the kind of the innermost error, so a failure wrapped by queues is
 * judged by its root cause. Three kinds show nothing, three show the video popup, and the rest get
 * the general popup with the error's message as debug text.
 */
#include "app/loading/dispatcher/dispatching_error_handlers.h"

#include "app/loading/dispatcher/loader_windows.h"
#include "app/loading/dispatcher/loading_errors.h"
#include "config/assets/localization_configs.h"
#include "config/i_config_manager.h"

namespace wardwell {

namespace {

template <class... Kinds>
bool ErrorIsOneOf(const std::exception_ptr& error) {
    return (ErrorIs<Kinds>(error) || ...);
}

} // namespace

void DispatchingUiErrorHandler::HandleError(const std::exception_ptr& error) {
    const auto innermost = InnermostError(error);
    if (ErrorIsOneOf<UserCancelError, AdsVideoNoReward, ServerError>(innermost)) return;
    if (ErrorIsOneOf<AdsVideoLoadingTimeout, AdsVideoDisplayError, AdsVideoNotReady>(innermost))
        return _windows->ShowPopupVideoError(nullptr, "");

    const auto& alias = _configManager.LocalizationAlias();
    const auto text = [](const LocalizationConfig* row) { return Required(row, "A text of the error popup").Text(); };
    _windows->ShowPopupError(text(alias.UiErrorTitleRef()), text(alias.UiLoaderErrorTextRef()),
                             text(alias.UiOkButtonRef()), ErrorMessage(innermost), [this] {
                                 // The action is read at the press, so one that is set while the
                                 // popup is open still runs.
                                 if (DefaultErrorButtonAction) DefaultErrorButtonAction();
                             });
}

} // namespace wardwell
