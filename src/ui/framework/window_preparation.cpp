#include "ui/framework/window_preparation.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/services/localization/language_manager.h"
#include "base/error.h"
#include "base/json.h"
#include "base/text.h"
#include "config/assets/localization_configs.h"
#include "config/i_config_manager.h"
#include "engine/fonts/font.h"
#include "engine/pictures/sprite_library.h"
#include "engine/runtime/idle_work.h"
#include "engine/templates/template.h"
#include "engine/templates/template_library.h"
#include "engine/world/preview_surfaces.h"
#include "engine/world/world.h"
#include "platform/resources.h"

namespace wardwell {
namespace {

/// The weights that the interface's labels are written in, the labels' own first.
constexpr FontWeight PreparedWeights[] = {FontWeight::Bold, FontWeight::ExtraBold, FontWeight::Semibold};

/// Where the templates of the windows and popups are, and those of the parts, cards, portraits, devices and scenes
/// that they show.
constexpr const char* PreparedFolders[] = {"UI/Windows", "UI/Popups",    "UI/Views",  "UI/Staff", "UI/Management",
                                           "UI/Shop",    "UI/Locations", "Portraits", "Devices",  "Previews"};

} // namespace

WindowPreparation::WindowPreparation(IdleWork& idleWork, TemplateLibrary& templates, const IResources& resources,
                                     SpriteLibrary& sprites, FontLibrary& fonts, const IConfigManager& configs,
                                     ILanguageManager& languages, World& world)
    : _idleWork(idleWork),
      _templates(templates),
      _resources(resources),
      _sprites(sprites),
      _fonts(fonts),
      _configs(configs),
      _languages(languages),
      _world(world) {}

void WindowPreparation::Start() {
    PrepareLetters();
    PrepareTemplates();
    PreparePictures();
    PreparePreviewSurfaces();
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

} // namespace wardwell
