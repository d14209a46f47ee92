#pragma once

namespace wardwell {

class Sprite;
class SpriteLibrary;
class TemplateLibrary;
struct ResourceConfig;
struct Template;

/// Loads what a row of the resource table names.
class ResourceManager {
public:
    ResourceManager(TemplateLibrary& templates, SpriteLibrary& sprites) : _templates(templates), _sprites(sprites) {}

    /// `T` is `Template` or `Sprite`; null when there is none at the row's path.
    template <class T>
    const T* GetResource(const ResourceConfig& resourceConfig) const;

private:
    TemplateLibrary& _templates;
    SpriteLibrary& _sprites;
};

template <>
const Template* ResourceManager::GetResource<Template>(const ResourceConfig& resourceConfig) const;
template <>
const Sprite* ResourceManager::GetResource<Sprite>(const ResourceConfig& resourceConfig) const;

/// Gives the picture of a resource row, for the many places where the row is optional.
class SpriteManager {
public:
    explicit SpriteManager(const ResourceManager& resources) : _resources(resources) {}

    const Sprite* GetSprite(const ResourceConfig* resourceConfig) const {
        return resourceConfig ? _resources.GetResource<Sprite>(*resourceConfig) : nullptr;
    }

private:
    const ResourceManager& _resources;
};

} // namespace wardwell
