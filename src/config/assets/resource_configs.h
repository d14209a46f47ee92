#pragma once

#include "config/members.h"

namespace wardwell {

/// A row that names an audio clip.
struct IAudioConfig : IConfig {
    std::string Key;
    std::string ResourcePath;

    void Read(FieldReader& read) override;
};

/// A sound effect.
struct SoundConfig final : Config<"sound", IAudioConfig> {};

/// A piece of music.
struct MusicConfig final : Config<"music", IAudioConfig> {};

/// An object template or a picture, loaded by path.
struct ResourceConfig final : Config<"resource"> {
    std::string Key;
    std::string PrefabPath;
    Id<AssetBundleConfig> AssetBundleId;
    std::string BundleInternalResource;

    const AssetBundleConfig* AssetBundleIdRef() const { return AssetBundleId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A named group of resources.
struct AssetBundleConfig final : Config<"assetBundle"> {
    std::string Key;
    bool Preload = false;
    bool StreamingAsset = false;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
