/*
 * Demangles the name that the C++ runtime gives a type, then strips the namespace prefixes from
 * it.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace wardwell {

std::string TypeName(std::type_index type) {
    if (type == typeid(std::string)) return "string";
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "wardwell::", ""), "(anonymous namespace)::", "");
}

} // namespace wardwell
