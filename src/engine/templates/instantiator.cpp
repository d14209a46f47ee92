#include "engine/templates/instantiator.h"

#include <vector>

#include "engine/pictures/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

/// A component of the copy under construction.
struct PlannedComponent {
    SceneObject* Object;
    const ComponentTemplate* Source;
    Component* Made = nullptr;
};

void BuildTree(SceneObject& object, const ObjectTemplate& source, Layer layer, std::vector<PlannedComponent>& plan) {
    object.SetLayer(source.OwnLayer.value_or(layer));
    object.SetLocalPosition(source.Place.At);
    object.SetLocalRotation(FromEuler(source.Place.Turn));
    object.SetLocalScale(source.Place.Scale);
    for (const auto& component : source.Components) plan.push_back({&object, &component});
    for (const auto& childSource : source.Children) {
        SceneObject& child = object.GetScene().Create(childSource.Name, &object);
        child.SetActive(childSource.Active);
        BuildTree(child, childSource, object.GetLayer(), plan);
    }
}

std::string PlaceInTemplate(const PlannedComponent& planned, const SceneObject& root) {
    const std::string path = planned.Object->Path().substr(root.Path().size());
    return (path.empty() ? "" : path + ": ") + planned.Source->Name;
}

} // namespace

SceneObject& Instantiator::Instantiate(const Template& source, SceneObject* parent) {
    SceneObject& root = _scene.Create(source.Root.Name, parent);
    root.SetActive(false);
    std::vector<PlannedComponent> plan;
    BuildTree(root, source.Root, Layer::Default, plan);

    const auto forEachPlanned = [&](const auto& step) {
        for (PlannedComponent& planned : plan) {
            try {
                step(planned);
            } catch (const Error& error) {
                const std::string place = source.Path + ".json: " + PlaceInTemplate(planned, root);
                root.Destroy();
                FieldReader::ThrowAt(place, error);
            }
        }
    };
    // Two passes, because a field may refer to any component of the copy.
    forEachPlanned([&](PlannedComponent& planned) {
        planned.Made = &planned.Object->Attach(planned.Source->Kind->Make(_container));
        planned.Made->SetEnabled(planned.Source->Enabled);
    });
    TemplateReadContext context;
    context.Templates = &_templates;
    context.Sprites = &_container.Resolve<SpriteLibrary>();
    context.Root = &root;
    forEachPlanned([&](const PlannedComponent& planned) {
        context.Owner = planned.Object;
        ReadValue(planned.Source->Fields, *planned.Made, context);
    });

    root.SetActive(source.Root.Active);
    return root;
}

SceneObject& Instantiator::Instantiate(TemplateRef source, SceneObject* parent) {
    return Instantiate(Required(source, "template"), parent);
}

SceneObject& Instantiator::Instantiate(std::string_view path, SceneObject* parent) {
    return Instantiate(_templates.Load(path), parent);
}

} // namespace wardwell
