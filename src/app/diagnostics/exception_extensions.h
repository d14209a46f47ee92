/*
 * Builds typed errors with a fixed wording and returns them, so a caller has to throw the result
 * itself. The overloads of one name differ in how much detail the message carries, and the cause
 * comes last in each, null when left out. The type matters as much as the text:
 * BaseExceptionHandlersContainer has a handler for each of these five kinds that logs the error
 * and swallows it.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

/// Makes, without throwing them, the common errors in one wording.
struct ExceptionExtensions {
    using Cause = std::exception_ptr;
    using Name = std::string_view;
    using Number = std::int64_t;

    static ArgumentNullError ArgumentNull(Cause cause = {}) { return ArgumentNullError("Argument is NULL!", cause); }
    static ArgumentNullError ArgumentNull(Name name, Cause cause = {}) {
        return ArgumentNullError(Format("Argument: {0} is NULL!", name), cause);
    }

    static ArgumentOutOfRangeError ArgumentOutOfRange(Cause cause = {}) {
        return ArgumentOutOfRangeError("Argument out of range!", cause);
    }
    static ArgumentOutOfRangeError ArgumentOutOfRange(Name name, Cause cause = {}) {
        return ArgumentOutOfRangeError(Format("Argument: {0} out of range!", name), cause);
    }
    static ArgumentOutOfRangeError ArgumentOutOfRange(Name name, Number value, Cause cause = {}) {
        return ArgumentOutOfRangeError(Format("Argument: {0} out of range! Actual value: {1}", name, value), cause);
    }
    // The count is printed as the upper end: ("slot", 5, 4) gives "Argument: slot out of range
    // 0-4! Actual value: 5".
    static ArgumentOutOfRangeError ArgumentOutOfRange(Name name, Number value, Number count, Cause cause = {}) {
        return ArgumentOutOfRangeError(
            Format("Argument: {0} out of range 0-{1}! Actual value: {2}", name, count, value), cause);
    }
    // The value is passed before the limits, though the text prints it after them: ("slot", 12, 1,
    // 9) gives "Argument: slot out of range 1-9! Actual value: 12;".
    static ArgumentOutOfRangeError ArgumentOutOfRange(Name name, Number value, Number min, Number max,
                                                      Cause cause = {}) {
        return ArgumentOutOfRangeError(
            Format("Argument: {0} out of range {1}-{2}! Actual value: {3};", name, min, max, value), cause);
    }

    static IndexOutOfRangeError IndexOutOfRange(Cause cause = {}) {
        return IndexOutOfRangeError("Index out of range!", cause);
    }
    static IndexOutOfRangeError IndexOutOfRange(Number value, Cause cause = {}) {
        return IndexOutOfRangeError(Format("Index out of range! Actual value: {0}", value), cause);
    }
    // Takes the index first and the length second, and the message gives the length a line of its
    // own.
    static IndexOutOfRangeError IndexOutOfRange(Number value, Number length, Cause cause = {}) {
        return IndexOutOfRangeError(
            Format("Index out of range! Actual value: {0}\nCollection length: {1}", value, length), cause);
    }

    static KeyNotFoundError KeyNotFound(Cause cause = {}) { return KeyNotFoundError("Key not found!", cause); }
    // The key is a format argument and not a Name, so that it need not be text.
    static KeyNotFoundError KeyNotFound(const FormatArgument& key, Cause cause = {}) {
        return KeyNotFoundError(Format("Key not found! Key value: {0}", key), cause);
    }

    static NullReferenceError NullReference(Cause cause = {}) { return NullReferenceError("Null reference!", cause); }
    static NullReferenceError NullReference(Name name, Cause cause = {}) {
        return NullReferenceError(Format("Null reference! Variable name: {0}", name), cause);
    }
};

} // namespace wardwell
