#pragma once

#include <exception>

#include "app/diagnostics/diagnostics_logger.h"
#include "base/error.h"

namespace wardwell {

/// Recognises one kind of error and decides what becomes of it.
class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;
    /// Swallows the error by returning, or throws it on.
    virtual void Handle(const std::exception_ptr& error) const = 0;
    virtual bool IsValid(const std::exception_ptr& error) const = 0;
};

/// Swallows the error, but leaves a line in the log: a save that fails for ever must not go unseen.
class BaseExceptionHandler : public IExceptionHandler {
public:
    explicit BaseExceptionHandler(IDiagnosticsLogger& logger) : _logger(logger) {}

    void Handle(const std::exception_ptr& error) const override { _logger.LogException(RequireError(error)); }

    /// Fails with an ArgumentNullError when there is no error.
    static const std::exception_ptr& RequireError(const std::exception_ptr& error);

private:
    IDiagnosticsLogger& _logger;
};

/// Throws on an error of exactly the plain kind.
class ExceptionHandler final : public BaseExceptionHandler {
public:
    using BaseExceptionHandler::BaseExceptionHandler;

    void Handle(const std::exception_ptr& error) const override { std::rethrow_exception(RequireError(error)); }
    bool IsValid(const std::exception_ptr& error) const override;
};

/// Swallows errors of a kind and its sub-kinds.
template <class Kind>
class SwallowingHandler final : public BaseExceptionHandler {
public:
    using BaseExceptionHandler::BaseExceptionHandler;

    bool IsValid(const std::exception_ptr& error) const override { return ErrorIs<Kind>(RequireError(error)); }
};

using OverflowHandler = SwallowingHandler<OverflowError>;
using ArgumentNullHandler = SwallowingHandler<ArgumentNullError>;
using ArgumentOutOfRangeHandler = SwallowingHandler<ArgumentOutOfRangeError>;
using IndexOutOfRangeHandler = SwallowingHandler<IndexOutOfRangeError>;
using KeyNotFoundHandler = SwallowingHandler<KeyNotFoundError>;
using NotImplementedHandler = SwallowingHandler<NotImplementedError>;
using NullReferenceHandler = SwallowingHandler<NullReferenceError>;
using ObjectDisposedHandler = SwallowingHandler<ObjectDisposedError>;
using TestExceptionHandler = SwallowingHandler<std::exception>;

} // namespace wardwell
