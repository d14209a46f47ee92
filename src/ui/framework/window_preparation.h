#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <vector>

#include "base/event.h"

namespace wardwell {

class FontLibrary;
class IConfigManager;
class IdleWork;
class ILanguageManager;
class IResources;
class ISceneObjectInstantiator;
class RoomContainer;
class SpriteLibrary;
struct ObjectTemplate;
class TemplateLibrary;
class World;
class WorldRenderer;

/// Builds, in the time that frames of play leave over, what the first opening of a window would otherwise build in
/// the frame that it is tapped in: the shapes of the letters of the game's texts, the templates of the windows and of
/// what they show, the pictures, the surfaces of the sizes that the templates' previews draw on, and the previews of
/// the departments' devices. All are kept where an opening looks for them. Only the previews depend on the state of the
/// game, and a preview finds a picture by what it shows, so one whose department has changed since is not used.
class WindowPreparation {
public:
    WindowPreparation(IdleWork& idleWork, TemplateLibrary& templates, const IResources& resources,
                      SpriteLibrary& sprites, FontLibrary& fonts, const IConfigManager& configs,
                      ILanguageManager& languages, World& world, WorldRenderer& renderer,
                      ISceneObjectInstantiator& instantiator, const RoomContainer& rooms);

    /// Once the game has started. A change of language prepares the letters of the new one.
    void Start();

private:
    void PrepareLetters();
    void PrepareTemplates();
    void PreparePictures();
    void PreparePreviewSurfaces();
    void PrepareDevicePreviews();
    /// Notes the sizes of the previews in `object` and below it.
    void NotePreviewSizes(const ObjectTemplate& object);
    /// Reads the files that `list` gives, one in each step.
    void PrepareEach(std::function<std::vector<std::string>()> list, std::function<void(const std::string&)> prepare);

    IdleWork& _idleWork;
    TemplateLibrary& _templates;
    const IResources& _resources;
    SpriteLibrary& _sprites;
    FontLibrary& _fonts;
    const IConfigManager& _configs;
    ILanguageManager& _languages;
    World& _world;
    WorldRenderer& _renderer;
    ISceneObjectInstantiator& _instantiator;
    const RoomContainer& _rooms;
    std::set<int> _previewSizes;
    Subscription _languageChanged;
};

} // namespace wardwell
