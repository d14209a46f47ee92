#pragma once

#include <optional>
#include <string>

#include "app/diagnostics/watches/watch_entry_factory.h"
#include "base/error.h"

namespace wardwell {

/// Writes a tree of watched values as text.
class IExceptionContextFormatter {
public:
    virtual ~IExceptionContextFormatter() = default;
    virtual std::string FormatEntries(const WatchEntry& rootEntry) const = 0;
};

/// One line for each entry, indented by its depth.
class ExceptionContextFormatter final : public IExceptionContextFormatter {
public:
    std::string FormatEntries(const WatchEntry& rootEntry) const override;
};

/// What an object looked like when an error was thrown.
class ExceptionContext {
public:
    ExceptionContext(std::optional<WatchEntry> root, const IExceptionContextFormatter& formatter)
        : _root(std::move(root)), _formatter(formatter) {}

    std::string GetContext() const;

private:
    std::optional<WatchEntry> _root;
    const IExceptionContextFormatter& _formatter;
};

/// Takes the snapshot of a context object.
class ExceptionsContextsFactory {
public:
    ExceptionsContextsFactory(WatchEntryFactory& entriesFactory, const IExceptionContextFormatter& formatter)
        : _entriesFactory(entriesFactory), _formatter(formatter) {}

    ExceptionContext Create(const Watchable& object) const {
        return {_entriesFactory.CreateRootEntry(object), _formatter};
    }

private:
    WatchEntryFactory& _entriesFactory;
    const IExceptionContextFormatter& _formatter;
};

/// An error whose message ends with a dump.
class HandlerContextException final : public ErrorKind<"HandlerContextException"> {
public:
    explicit HandlerContextException(const ExceptionContext& context, const std::string& message = "",
                                     std::exception_ptr cause = nullptr)
        : ErrorKind(message + context.GetContext(), std::move(cause)) {}
};

} // namespace wardwell
