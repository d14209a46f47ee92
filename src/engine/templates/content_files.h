#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/ordered_map.h"

namespace wardwell {

class IResources;

/// The JSON files of one kind, each parsed once, for formats whose files may include each other.
class ContentFiles {
public:
    ContentFiles(const IResources& resources, std::string extension);

    bool Exists(const std::string& path) const;
    /// Hands a file to `use`. Any failure, also a missing file or one that includes itself, names the file.
    void Open(const std::string& path, const std::function<void(const Json&)>& use);

private:
    const IResources& _resources;
    std::string _extension;
    OrderedMap<std::string, Json> _parsed;
    std::vector<std::string> _open;
};

} // namespace wardwell
