#pragma once

#include <memory>

#include "engine/models/baking_thread.h"
#include "engine/templates/content_files.h"

namespace wardwell {

class ModelAsset;
class TakenMembers;

/// Reads model descriptions and the ".model.json" files that they use. Equal descriptions share one asset.
class ModelLibrary {
public:
    explicit ModelLibrary(const IResources& resources);
    ~ModelLibrary();

    const ModelAsset& Load(const Json& description);
    const ModelAsset& Load(const TakenMembers& description);
    /// Waits for the levels that are being baked aside, so that the next picture shows each model at its own.
    void FinishBaking() { _baker.Finish(); }

private:
    const ModelAsset& Add(std::string key, const Json& description);

    ContentFiles _files;
    OrderedMap<std::string, std::unique_ptr<ModelAsset>> _assets;
    /// Stops before the assets that it bakes for go.
    BakingThread _baker;
};

} // namespace wardwell
