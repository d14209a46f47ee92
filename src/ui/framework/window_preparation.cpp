#include "ui/framework/window_preparation.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/services/localization/language_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "base/error.h"
#include "base/json.h"
#include "base/text.h"
#include "config/assets/localization_configs.h"
#include "config/i_config_manager.h"
#include "config/rooms/cabinet_configs.h"
#include "engine/fonts/font.h"
#include "engine/pictures/sprite_library.h"
#include "engine/runtime/idle_work.h"
#include "engine/templates/template.h"
#include "engine/templates/template_library.h"
#include "engine/world/preview_surfaces.h"
#include "engine/world/world.h"
#include "model/rooms/cabinet_entity.h"
#include "platform/resources.h"
#include "ui/elements/display/preview.h"
#include "ui/windows/cabinet/department_lookup.h"

namespace wardwell {
namespace {

/// The weights that the interface's labels are written in, the labels' own first.
constexpr FontWeight PreparedWeights[] = {FontWeight::Bold, FontWeight::ExtraBold, FontWeight::Semibold};

/// Where the templates of the windows and popups are, and those of the parts, cards, portraits, devices and scenes
/// that they show.
constexpr const char* PreparedFolders[] = {"UI/Windows", "UI/Popups",    "UI/Views",  "UI/Staff", "UI/Management",
                                           "UI/Shop",    "UI/Locations", "Portraits", "Devices",  "Previews"};

/// The part that a department's page shows its device in.
constexpr const char* DevicePreviewPart = "UI/Parts/Preview";

} // namespace

WindowPreparation::WindowPreparation(IdleWork& idleWork, TemplateLibrary& templates, const IResources& resources,
                                     SpriteLibrary& sprites, FontLibrary& fonts, const IConfigManager& configs,
                                     ILanguageManager& languages, World& world, WorldRenderer& renderer,
                                     ISceneObjectInstantiator& instantiator, const RoomContainer& rooms)
    : _idleWork(idleWork),
      _templates(templates),
      _resources(resources),
      _sprites(sprites),
      _fonts(fonts),
      _configs(configs),
      _languages(languages),
      _world(world),
      _renderer(renderer),
      _instantiator(instantiator),
      _rooms(rooms) {}

void WindowPreparation::Start() {
    PrepareLetters();
    PrepareTemplates();
    PreparePictures();
    PreparePreviewSurfaces();
    PrepareDevicePreviews();
    _languageChanged = _languages.AddLanguageChangedHandler([this](const std::string&) { PrepareLetters(); });
}

void WindowPreparation::PrepareLetters() {
    // One letter of one weight at a time, as each costs about half a millisecond. The texts are read in the first step,
    // in the language of that time.
    _idleWork.Add([this, letters = std::vector<char32_t>(), next = std::size_t{0}]() mutable {
        if (letters.empty()) {
            // Numbers, times and names are written in these, besides the texts.
            std::set<char32_t> found;
            for (char32_t character = U'!'; character <= U'~'; ++character) found.insert(character);
            for (const auto& text : _configs.LocalizationTable().Values()) {
                try {
                    for (const char32_t character : DecodeUtf8(text.Text())) found.insert(character);
                } catch (const Error&) {
                    // A text that the language lacks shows no letters of its own.
                }
            }
            letters.assign(found.begin(), found.end());
        }
        const std::size_t weight = next / letters.size();
        _fonts.Get(PreparedWeights[weight]).Shape(letters[next % letters.size()]);
        return ++next < letters.size() * std::size(PreparedWeights);
    });
}

void WindowPreparation::PrepareEach(std::function<std::vector<std::string>()> list,
                                    std::function<void(const std::string&)> prepare) {
    // The files are listed in the first step, so that the start waits for none of this.
    _idleWork.Add([list = std::move(list), prepare = std::move(prepare),
                   paths = std::optional<std::vector<std::string>>(), next = std::size_t{0}]() mutable {
        if (!paths) paths = list();
        if (next == paths->size()) return false;
        try {
            prepare((*paths)[next]);
        } catch (const Error&) {
            // A broken file is left for the opening that uses it, which tells of it in its place.
        }
        return ++next < paths->size();
    });
}

void WindowPreparation::PrepareTemplates() {
    PrepareEach(
        [this] {
            std::vector<std::string> paths;
            for (const char* folder : PreparedFolders)
                for (std::string& path : _resources.List(folder, ".json"))
                    // Models and animators are files of their own kinds.
                    if (path.find('.', path.rfind('/') + 1) == std::string::npos) paths.push_back(std::move(path));
            return paths;
        },
        [this](const std::string& path) {
            if (const TemplateRef found = _templates.Find(path)) NotePreviewSizes(found->Root);
        });
}

void WindowPreparation::PreparePictures() {
    PrepareEach(
        [this] {
            std::vector<std::string> paths = _resources.List("", ".svg");
            std::ranges::move(_resources.List("", ".png"), std::back_inserter(paths));
            return paths;
        },
        [this](const std::string& path) { _sprites.Find(path); });
}

void WindowPreparation::NotePreviewSizes(const ObjectTemplate& object) {
    for (const ComponentTemplate& component : object.Components)
        if (component.Name == "UIPreview")
            if (const Json* size = FindMember(component.Fields, "renderTextureSize"))
                if (const auto pixels = Int64Of(*size); pixels && *pixels > 0) _previewSizes.insert(int(*pixels));
    for (const ObjectTemplate& child : object.Children) NotePreviewSizes(child);
}

void WindowPreparation::PreparePreviewSurfaces() {
    // After the templates, which tell the sizes; one surface in each step, as each costs a few milliseconds.
    _idleWork.Add([this, next = std::size_t{0}]() mutable {
        if (next == _previewSizes.size()) return false;
        const auto surfaces = _world.Surfaces().lock();
        if (!surfaces) return false;
        surfaces->Prepare(glm::ivec2(*std::next(_previewSizes.begin(), std::ptrdiff_t(next))));
        return ++next < _previewSizes.size();
    });
}

void WindowPreparation::PrepareDevicePreviews() {
    // The window of the departments draws the device of the page that it opens on, which costs its first frame more
    // than the rest of the opening. Each device is shown in a preview of its own in one step, and drawn in the next,
    // once a frame has brought it to rest as one would bring the page; the preview then goes, and leaves its picture.
    _idleWork.Add([this, devices = std::optional<std::vector<const ResourceConfig*>>(), next = std::size_t{0},
                   preview = Handle<UIPreview>()]() mutable {
        if (!devices) {
            devices.emplace();
            for (const auto& cabinet : ListedCabinets(_configs, _rooms))
                if (const ResourceConfig* device = cabinet->Config().UiDeviceResourceIdRef())
                    devices->push_back(device);
        }
        const auto surfaces = _world.Surfaces().lock();
        if (!surfaces) return false;
        if (preview) {
            preview->DrawAhead(_renderer);
            preview->Object().Destroy();
            return ++next < devices->size();
        }
        if (next == devices->size()) return false;
        preview = _instantiator.InstantiateWithComponent<UIPreview>(DevicePreviewPart, nullptr);
        try {
            preview->Show((*devices)[next]);
        } catch (const Error&) {
            // A device that cannot be shown is left for the page that shows it, which tells of it in its place.
            preview->Object().Destroy();
            return ++next < devices->size();
        }
        // On a surface of its own, so as to draw over no picture kept.
        surfaces->Prepare(glm::ivec2(preview->PictureSize()));
        _idleWork.WaitForNextFrame();
        return true;
    });
}

} // namespace wardwell
