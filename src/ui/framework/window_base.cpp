#include "ui/framework/window_base.h"

#include <exception>
#include <utility>

namespace wardwell {

void UIWindowBase::Close() {
    if (std::exchange(_closing, true)) return;

    // A window whose last act fails must still go, or the player would be stuck behind it.
    std::exception_ptr failure;
    try {
        BeforeClose();
    } catch (...) {
        failure = std::current_exception();
    }
    OnClose.Invoke();
    Object().Destroy();
    if (failure) std::rethrow_exception(failure);
}

} // namespace wardwell
