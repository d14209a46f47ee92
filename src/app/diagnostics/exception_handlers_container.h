#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "app/diagnostics/exception_context.h"
#include "app/diagnostics/exception_handlers.h"

namespace wardwell {

/// The failure policy of a place that catches everything.
class IExceptionHandlersContainer {
public:
    virtual ~IExceptionHandlersContainer() = default;
    /// Returns when the error is of a harmless kind, and throws it on otherwise.
    virtual void Handle(const std::exception_ptr& error) = 0;
    /// From now on an error that is thrown on is wrapped in one whose message is a dump of this object.
    virtual void PassContext(std::shared_ptr<const Watchable> contextualObject) = 0;
};

/// Lets the first handler that recognises an error decide.
class BaseExceptionHandlersContainer : public IExceptionHandlersContainer {
public:
    BaseExceptionHandlersContainer(IDiagnosticsLogger& logger, ExceptionsContextsFactory& contextsFactory);

    void Handle(const std::exception_ptr& error) override;
    void PassContext(std::shared_ptr<const Watchable> contextualObject) override;

protected:
    /// Decides about an error that no handler recognises.
    virtual void HandleDefaultException(const std::exception_ptr& error) const { std::rethrow_exception(error); }

private:
    ExceptionsContextsFactory& _contextsFactory;
    std::vector<std::unique_ptr<IExceptionHandler>> _exceptionsHandlers;
    std::shared_ptr<const Watchable> _context;
};

/// Each place has a container of its own, so that the context of one never shows in the errors of another.
template <FixedString Place>
class HandlersContainerOf final : public BaseExceptionHandlersContainer {
public:
    using BaseExceptionHandlersContainer::BaseExceptionHandlersContainer;
};

using PreloaderExceptionHandlersContainer = HandlersContainerOf<"installation">;
using GameEntityFactoryHandlersContainer = HandlersContainerOf<"game creation">;
using GameSaveExceptionsHandlerContainer = HandlersContainerOf<"saving">;

} // namespace wardwell
