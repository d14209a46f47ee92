/*
 * Binds file fields to the members of audio, resource and bundle rows; sounds and music add no
 * reader of their own and share the audio one.
 */
#include "config/assets/resource_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void IAudioConfig::Read(FieldReader& read) {
    read("key", Key)("resourcePath", ResourcePath);
}

void ResourceConfig::Read(FieldReader& read) {
    read("key", Key)("prefabPath", PrefabPath)("assetBundleId", AssetBundleId);
    read("bundleInternalResource", BundleInternalResource);
}

void AssetBundleConfig::Read(FieldReader& read) {
    read("key", Key)("preload", Preload)("streamingAsset", StreamingAsset);
}

} // namespace wardwell
