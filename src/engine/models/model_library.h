#pragma once

#include <memory>

#include "engine/templates/content_files.h"

namespace wardwell {

class ModelAsset;

/// Reads model descriptions and the ".model.json" files that they use. Equal descriptions share one asset.
class ModelLibrary {
public:
    explicit ModelLibrary(const IResources& resources);
    ~ModelLibrary();

    const ModelAsset& Load(const Json& description);

private:
    ContentFiles _files;
    OrderedMap<std::string, std::unique_ptr<ModelAsset>> _assets;
};

} // namespace wardwell
