/*
 * Uses the text of a description as the key under which its asset is kept, so a model is read only
 * when its key is new. Both forms of Load end in Add then.
 */
#include "engine/models/model_library.h"

#include "engine/models/model_asset.h"
#include "engine/models/model_reader.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

ModelLibrary::ModelLibrary(const IResources& resources) : _files(resources, ".model.json") {}

// Defined here because deleting the assets needs the complete ModelAsset.
ModelLibrary::~ModelLibrary() = default;

const ModelAsset& ModelLibrary::Load(const Json& description) {
    std::string key = WriteJson(description);
    if (const auto* known = _assets.Find(key)) return **known;
    return Add(std::move(key), description);
}

const ModelAsset& ModelLibrary::Load(const TakenMembers& description) {
    std::string key = description.Text();
    if (const auto* known = _assets.Find(key)) return **known;
    return Add(std::move(key), description.Copy());
}

const ModelAsset& ModelLibrary::Add(std::string key, const Json& description) {
    // The asset has its own allocation, so references to it do not depend on where the map keeps
    // its entries.
    return *_assets.Add(std::move(key), std::make_unique<ModelAsset>(ReadModel(description, _files), &_baker));
}

} // namespace wardwell
