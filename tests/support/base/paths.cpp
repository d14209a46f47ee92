/*
 * Resolves paths against the source tree's root and makes uniquely named temporary folders that
 * live as long as their object.
 */
#include "support/base/paths.h"

#include <cstdlib>

#include "base/error.h"

namespace wardwell {

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
    return WARDWELL_SOURCE_DIR / relative;
}

TempFolder::TempFolder() {
    // mkdtemp writes the unique name over the six X's, so it needs this mutable buffer, and
    // `_path` is set from it only afterwards.
    auto pattern = (std::filesystem::temp_directory_path() / "wardwell-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw IoError("Cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports failure here and not as an exception, which would end
    // the program when thrown from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace wardwell
