#include "ui/framework/window_preparation.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/services/localization/language_manager.h"
#include "base/error.h"
#include "base/text.h"
#include "config/assets/localization_configs.h"
#include "config/i_config_manager.h"
#include "engine/fonts/font.h"
#include "engine/pictures/sprite_library.h"
#include "engine/runtime/idle_work.h"
#include "engine/templates/template_library.h"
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
                                     ILanguageManager& languages)
    : _idleWork(idleWork),
      _templates(templates),
      _resources(resources),
      _sprites(sprites),
      _fonts(fonts),
      _configs(configs),
      _languages(languages) {}

void WindowPreparation::Start() {
    PrepareLetters();
    PrepareTemplates();
    PreparePictures();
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
        [this](const std::string& path) { _templates.Find(path); });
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

} // namespace wardwell
