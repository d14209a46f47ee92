/*
 * Builds a scene out of the requested templates and models, lets it run for a while, and saves one
 * frame as a picture. Showroom does the staging in a fixed order: the exhibits are made and
 * prepared, then laid out in a grid that needs their number and sizes, and last comes the camera,
 * which may be fitted to the finished stage. SavePicture owns the platform, container and engine
 * around it.
 */
#include "viewer.h"

#include <cmath>
#include <iostream>

#include "base/container.h"
#include "engine/animation/animator.h"
#include "engine/models/model_renderer.h"
#include "engine/particles/particles.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiator.h"
#include "engine/templates/template.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace wardwell {
namespace {

constexpr float FrameSeconds = 1.f / 60;
// The least spacing of the grid, so that tiny models do not crowd together.
constexpr float SmallestCell = 1.5f;

/// Puts things on show in an engine's scene.
class Showroom {
public:
    Showroom(Container& container, const ViewerOptions& options)
        : _options(options),
          _container(container),
          _resources(container.Resolve<IResources>()),
          _scene(container.Resolve<Scene>()),
          _stage(_scene.Create("Stage")) {}

    // Two paths with three states give six exhibits. Without states there is one copy per path,
    // with an empty state name that Prepare passes over unless a graph has a state so named.
    void Exhibit(const std::string& path) {
        if (!_resources.Exists(path, ".json") && !_resources.Exists(path, ".model.json")) return ExhibitFolder(path);
        for (const auto& state : _options.States.empty() ? std::vector<std::string>{""} : _options.States)
            Prepare(Make(path), state);
    }

    /// Rows from the back to the front, in reading order as the camera sees them.
    void Arrange() {
        const auto& exhibits = _stage.Children();
        if (exhibits.size() < 2) return;
        float cell = SmallestCell;
        const Quat heading = FromEuler({0, _options.Yaw, 0});
        _stage.ForEachInTree([&](const SceneObject& object) {
            if (const auto* model = object.Get<ModelRenderer>(); model && model->Running()) {
                // Undoing the camera's yaw measures the model along the axes of the grid, which is
                // turned by the same yaw.
                const Vec3 size = model->Extent(glm::mat4_cast(glm::inverse(heading)) * object.WorldMatrix()).Size();
                cell = std::max({cell, size.x, size.z, size.y * 0.9f});
            }
        });
        // Rows look closer together the flatter the camera looks, so they are set further apart. A
        // pitch of 40 gives 1.1 / 0.643, about 1.71 cells; the floor of 0.2 stops it at 5.5 and
        // keeps a level camera from dividing by zero.
        const float rowDepth = 1.1f / std::max(std::sin(glm::radians(_options.Pitch)), 0.2f);
        // Five exhibits get ceil(2.24) = 3 columns, so index 4 lands in column 1 of row 1.
        const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(exhibits.size())));
        for (std::size_t index = 0; index < exhibits.size(); ++index)
            exhibits[index]->SetPosition(heading * Vec3(index % columns, 0, -rowDepth * (index / columns)) * cell *
                                         1.05f);
    }

    void AddCamera() {
        SceneObject& object = _scene.Create("Camera");
        object.SetPosition({_options.LookAt.first, 0, _options.LookAt.second});
        object.SetRotation(FromEuler({_options.Pitch, _options.Yaw, 0}));
        auto& camera = static_cast<Camera&>(object.Attach(_container.Instantiate<Camera>()));
        camera.SetBackground(Color::Parse(_options.Background));
        camera.SetLayers({Layer::Default, Layer::EntityView, Layer::WorldUi});
        // The 3 is just a starting size, as the camera is fitted to the stage when no zoom was
        // given.
        camera.SetSize(_options.Zoom.value_or(3));
        if (!_options.Zoom) camera.FitTo(_stage);
    }

private:
    // Models win over templates: the plain .json files are listed only if the folder has no model.
    // Exhibit gets the paths back and adds the extensions itself.
    void ExhibitFolder(const std::string& folder) {
        auto paths = _resources.List(folder, ".model.json");
        if (paths.empty()) paths = _resources.List(folder, ".json");
        if (paths.empty()) throw FileNotFoundError("There is no template, model or folder " + folder);
        for (const auto& path : paths) {
            std::cout << path << '\n';
            Exhibit(path);
        }
    }

    SceneObject& Make(const std::string& path) {
        auto& instantiator = _container.Resolve<Instantiator>();
        // A path that has both files is shown as the template.
        if (_resources.Exists(path, ".json")) return instantiator.Instantiate(path, &_stage);

        // A bare model has no template, so one is put together in memory, with an animator if the
        // options name one.
        Template holder{"model", {.Name = path}};
        const auto add = [&](const char* name, const std::string& used) {
            const ComponentKind* kind = _container.Resolve<ComponentRegistry>().Find(name);
            holder.Root.Components.push_back({.Name = name, .Kind = kind, .Fields = Json::object({{"use", used}})});
        };
        add("Model", path);
        if (!_options.Animator.empty()) add("Animator", _options.Animator);
        return instantiator.Instantiate(holder, &_stage);
    }

    void Prepare(SceneObject& exhibit, const std::string& state) const {
        exhibit.SetActive(true);
        // Hiding comes first, so a name in both lists ends up shown. Each name must exist in every
        // exhibit, or Required fails.
        for (const auto& name : _options.Hide) Required(exhibit.Search(name), name).SetActive(false);
        for (const auto& name : _options.Show) Required(exhibit.Search(name), name).SetActive(true);
        exhibit.ForEachInTree([&](const SceneObject& object) {
            for (Particles* particles : object.GetAll<Particles>()) particles->Play();
            for (Animator* animator : object.GetAll<Animator>()) {
                animator->SetEnabled(true);
                for (const auto& [name, value] : _options.Parameters) animator->SetFloat(name, value);
                // Animators whose graph lacks the state are left as they are, so one exhibit may
                // mix several.
                if (IndexOfNamed(animator->Graph().States, state)) animator->Play(state);
            }
        });
    }

    const ViewerOptions& _options;
    Container& _container;
    const IResources& _resources;
    Scene& _scene;
    SceneObject& _stage;
};

} // namespace

bool SavePicture(const ViewerOptions& options) {
    Platform platform(options.Launch);
    Container container;
    BindPlatform(container, platform);
    Engine engine(container);
    // Set before the first template is made, so that components unknown here do not stop it from
    // being shown.
    engine.Components().SkipUnknown();

    Showroom showroom(container, options);
    for (const auto& path : options.Paths) showroom.Exhibit(path);
    showroom.Arrange();
    showroom.AddCamera();

    // Runs at least one update, even for zero seconds; the default half second takes about 31.
    for (float time = 0; time <= options.Seconds; time += FrameSeconds) engine.Update(FrameSeconds);
    engine.Draw();
    platform.Display().SaveScreenshot(options.Launch.Screenshot);

    const WorldDrawCounts& counts = container.Resolve<WorldRenderer>().Counts();
    std::cout << counts.Triangles << " triangles in " << counts.DrawCalls << " draw calls\n";
    // The picture is saved by now, so a false answer may still come with a file to look at.
    return engine.EscapedErrors() == 0;
}

} // namespace wardwell
