#pragma once

#include <string>

#include "base/error.h"
#include "base/fixed_string.h"
#include "commands/language/arguments.h"
#include "commands/language/vars.h"
#include "model/scripting/context_object.h"

namespace wardwell {

/// One word of the command language. A command may run nested inside another run of itself.
class ICommand {
public:
    virtual ~ICommand() = default;
    /// `subject` is the object found under the call's context name.
    virtual VarPtr Execute(const Arguments& arguments, ContextObject subject) const = 0;
};

/// A command that acts on one kind of context object and refuses any other before it reads an argument.
template <class Subject, FixedString Refusal = "Invalid context">
class Command : public ICommand {
public:
    VarPtr Execute(const Arguments& arguments, ContextObject subject) const final {
        auto* typed = subject.As<Subject>();
        if (!typed) throw Error(std::string(Refusal.View()));
        return Run(*typed, arguments);
    }

private:
    virtual VarPtr Run(Subject& subject, const Arguments& arguments) const = 0;
};

/// A command that does not look at its context object.
class AnyContextCommand : public ICommand {
public:
    VarPtr Execute(const Arguments& arguments, ContextObject) const final { return Run(arguments); }

private:
    virtual VarPtr Run(const Arguments& arguments) const = 0;
};

} // namespace wardwell
