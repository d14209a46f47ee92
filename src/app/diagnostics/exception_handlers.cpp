/*
 * Rejects null error pointers and tells a plain Error from its sub-kinds by throwing and catching
 * it again.
 */
#include "app/diagnostics/exception_handlers.h"

#include <typeinfo>

namespace wardwell {

const std::exception_ptr& BaseExceptionHandler::RequireError(const std::exception_ptr& error) {
    if (!error) throw ArgumentNullError("exception");
    return error;
}

bool ExceptionHandler::IsValid(const std::exception_ptr& error) const {
    RequireError(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        // Compares the dynamic type, so a sub-kind is left to its own handler.
        return typeid(caught) == typeid(Error);
    } catch (...) {
        return false;
    }
}

} // namespace wardwell
