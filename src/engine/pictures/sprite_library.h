#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wardwell {

class IResources;
class Sprite;

/// Finds pictures by resource path ("UI/Icons/Coin" is that .svg or .png) and reads each once.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const IResources& resources);
    ~SpriteLibrary();

    /// Null when there is no picture at the path.
    const Sprite* Find(std::string_view path);
    /// An Error when there is no picture at the path.
    const Sprite& Get(std::string_view path);

private:
    const IResources& _resources;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
};

} // namespace wardwell
