/*
 * Pushes and pops config pointers, latest first: after A and then B, `GetLastConfig` returns B,
 * then A, then throws. Adding posts a notification, while taking posts none.
 */
#include "model/player/ui_request_container.h"

#include "base/error.h"
#include "model/notifications/notifications.h"

namespace wardwell {

void UIRequestContainer::AddConfig(const IConfig* config) {
    _uiConfigs.push_back(config);
    _notifications.Post<NotificationChanged>(*this);
}

const IConfig* UIRequestContainer::GetLastConfig() {
    if (_uiConfigs.empty()) throw InvalidOperationError("No UI request is waiting");
    const auto* config = _uiConfigs.back();
    _uiConfigs.pop_back();
    return config;
}

} // namespace wardwell
