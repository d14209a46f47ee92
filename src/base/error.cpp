/*
 * Turns stored exceptions into text and follows their causes. The functions that take an exception
 * pointer go through `Inspect`, which reads kind, message and cause in one place.
 */
#include "base/error.h"

namespace wardwell {
namespace {

struct ErrorFacts {
    std::string Kind;
    std::string Message;
    std::exception_ptr Cause;
};

// Rethrows to learn the type. `Error` must be caught before its base `std::exception`, or kind and
// cause would be lost; a null pointer throws nothing and ends as "Unknown error".
ErrorFacts Inspect(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Error& own) {
        return {std::string(own.Kind()), own.Message(), own.Cause()};
    } catch (const std::exception& foreign) {
        return {"std::exception", foreign.what(), nullptr};
    } catch (...) {
    }
    return {"Unknown error", "", nullptr};
}

} // namespace

Error::Error(std::string message, std::exception_ptr cause) : _message(std::move(message)), _cause(std::move(cause)) {}

std::string ErrorMessage(const std::exception_ptr& error) {
    return Inspect(error).Message;
}

std::string DescribeError(const std::exception_ptr& error) {
    const auto facts = Inspect(error);
    // Recurses along the causes, as in "IoError: a ---> Error: b".
    return facts.Kind + ": " + facts.Message + (facts.Cause ? " ---> " + DescribeError(facts.Cause) : "");
}

std::exception_ptr InnermostError(std::exception_ptr error) {
    while (auto cause = Inspect(error).Cause) error = cause;
    // A null pointer has no cause and comes back as null.
    return error;
}

void ThrowMissing(std::string_view what) {
    throw NullReferenceError("Missing " + std::string(what));
}

} // namespace wardwell
