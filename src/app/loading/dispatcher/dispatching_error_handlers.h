#pragma once

#include <exception>
#include <functional>

#include "base/lazy.h"

namespace wardwell {

class IConfigManager;
class ILoaderWindows;

/// Decides what the player sees of a failed step.
class IDispatchingErrorHandler {
public:
    virtual ~IDispatchingErrorHandler() = default;
    virtual void HandleError(const std::exception_ptr& error) = 0;
};

/// Shows nothing.
class DispatchingErrorHandlerDummy final : public IDispatchingErrorHandler {
public:
    void HandleError(const std::exception_ptr&) override {}
};

/// Shows the popup, if any, that the innermost error calls for.
class DispatchingUiErrorHandler final : public IDispatchingErrorHandler {
public:
    std::function<void()> DefaultErrorButtonAction;

    DispatchingUiErrorHandler(Lazy<ILoaderWindows> windows, const IConfigManager& configManager)
        : _windows(std::move(windows)), _configManager(configManager) {}

    void HandleError(const std::exception_ptr& error) override;

private:
    Lazy<ILoaderWindows> _windows;
    const IConfigManager& _configManager;
};

} // namespace wardwell
