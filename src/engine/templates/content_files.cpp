#include "engine/templates/content_files.h"

#include <algorithm>

#include "base/field_reader.h"
#include "base/scope_exit.h"
#include "platform/resources.h"

namespace wardwell {

ContentFiles::ContentFiles(const IResources& resources, std::string extension)
    : _resources(resources), _extension(std::move(extension)) {}

bool ContentFiles::Exists(const std::string& path) const {
    return _resources.Exists(path, _extension);
}

void ContentFiles::Open(const std::string& path, const std::function<void(const Json&)>& use) {
    try {
        if (std::ranges::find(_open, path) != _open.end()) throw JsonError("the file includes itself");
        if (!_parsed.Contains(path)) {
            const auto text = _resources.Read(path, _extension);
            if (!text) throw FileNotFoundError("there is no such file");
            _parsed.Add(path, ParseJson(*text));
        }
        _open.push_back(path);
        const ScopeExit close([this] { _open.pop_back(); });
        use(_parsed.At(path));
    } catch (const Error& error) {
        FieldReader::ThrowAt(path + _extension, error);
    }
}

} // namespace wardwell
