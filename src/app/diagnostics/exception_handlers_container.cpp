/*
 * Asks the handlers in the order the constructor lists them, and falls back on
 * HandleDefaultException when none recognises the error. Whatever they throw passes through one
 * catch, which adds a dump if PassContext has set an object. The dump is taken at that moment, so
 * it shows the object as it is at the failure.
 */
#include "app/diagnostics/exception_handlers_container.h"

namespace wardwell {
namespace {

template <class... Handlers>
std::vector<std::unique_ptr<IExceptionHandler>> MakeHandlers(IDiagnosticsLogger& logger) {
    std::vector<std::unique_ptr<IExceptionHandler>> handlers;
    (handlers.push_back(std::make_unique<Handlers>(logger)), ...);
    return handlers;
}

} // namespace

BaseExceptionHandlersContainer::BaseExceptionHandlersContainer(IDiagnosticsLogger& logger,
                                                               ExceptionsContextsFactory& contextsFactory)
    : _contextsFactory(contextsFactory),
      _exceptionsHandlers(MakeHandlers<ExceptionHandler, OverflowHandler, ArgumentNullHandler,
                                       ArgumentOutOfRangeHandler, IndexOutOfRangeHandler, KeyNotFoundHandler,
                                       NotImplementedHandler, NullReferenceHandler, ObjectDisposedHandler>(logger)) {}

void BaseExceptionHandlersContainer::Handle(const std::exception_ptr& error) {
    // Stands outside the try, so a missing error is reported without a dump.
    BaseExceptionHandler::RequireError(error);
    try {
        for (const auto& handler : _exceptionsHandlers)
            if (handler->IsValid(error)) return handler->Handle(error);
        HandleDefaultException(error);
    } catch (...) {
        if (!_context) throw;
        // The new error is a plain Error whatever the kind of its cause, so another such container
        // would throw it on.
        throw Error(_contextsFactory.Create(*_context).GetContext(), std::current_exception());
    }
}

void BaseExceptionHandlersContainer::PassContext(std::shared_ptr<const Watchable> contextualObject) {
    if (!contextualObject) throw ArgumentNullError("contextualObject");
    _context = std::move(contextualObject);
}

} // namespace wardwell
