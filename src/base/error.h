#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "base/fixed_string.h"

namespace wardwell {

/// The root of all failures: a message and, where there is one, the error that caused it.
class Error : public std::exception {
public:
    explicit Error(std::string message, std::exception_ptr cause = nullptr);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }
    const std::exception_ptr& Cause() const { return _cause; }
    virtual std::string_view Kind() const { return "Error"; }

private:
    std::string _message;
    std::exception_ptr _cause;
};

/// A kind of error that callers can catch by itself or through its base.
template <FixedString Name, class Base = Error>
class ErrorKind : public Base {
public:
    using Base::Base;
    std::string_view Kind() const override { return Name.View(); }
};

using ArgumentError = ErrorKind<"ArgumentError">;
using ArgumentNullError = ErrorKind<"ArgumentNullError", ArgumentError>;
using ArgumentOutOfRangeError = ErrorKind<"ArgumentOutOfRangeError", ArgumentError>;
using DuplicateKeyError = ErrorKind<"DuplicateKeyError", ArgumentError>;
using DivideByZeroError = ErrorKind<"DivideByZeroError">;
/// Text that does not spell what it should, such as a number.
using FormatError = ErrorKind<"FormatError">;
using IndexOutOfRangeError = ErrorKind<"IndexOutOfRangeError">;
using InvalidCastError = ErrorKind<"InvalidCastError">;
using InvalidOperationError = ErrorKind<"InvalidOperationError">;
using IoError = ErrorKind<"IoError">;
using FileNotFoundError = ErrorKind<"FileNotFoundError", IoError>;
/// Malformed JSON, or a JSON value of the wrong type.
using JsonError = ErrorKind<"JsonError">;
using KeyNotFoundError = ErrorKind<"KeyNotFoundError">;
using NotImplementedError = ErrorKind<"NotImplementedError">;
using NullReferenceError = ErrorKind<"NullReferenceError">;
using ObjectDisposedError = ErrorKind<"ObjectDisposedError">;
/// A number that does not fit where it has to go.
using OverflowError = ErrorKind<"OverflowError">;

/// The message of any error, without its causes.
std::string ErrorMessage(const std::exception_ptr& error);
/// Kind and message of an error and of each of its causes, for the log.
std::string DescribeError(const std::exception_ptr& error);
/// The last of an error's chain of causes; the error itself when it has none.
std::exception_ptr InnermostError(std::exception_ptr error);

/// Whether an error is of the kind or of one of its sub-kinds.
template <class Kind>
bool ErrorIs(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Kind&) {
        return true;
    } catch (...) {
    }
    return false;
}

[[noreturn]] void ThrowMissing(std::string_view what);

/// What a pointer, smart pointer or optional holds; a NullReferenceError naming `what` when it holds nothing.
template <class Pointer>
decltype(auto) Required(Pointer&& pointer, std::string_view what) {
    if (!pointer) ThrowMissing(what);
    return *std::forward<Pointer>(pointer);
}

} // namespace wardwell
