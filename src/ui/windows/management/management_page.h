#pragma once

#include <functional>

#include "app/util/scene_object_instantiator.h"
#include "engine/scene/component.h"

namespace wardwell {

struct BuildingConfig;
struct LocationConfig;

/// What the management window gives the page that it shows.
struct ManagementPageContext {
    /// The empty list that the page puts its cards in.
    SceneObject& Content;
    const BuildingConfig& Building;
    const LocationConfig& Location;
    /// Fills the whole window anew.
    std::function<void()> Refill;
    std::function<void()> Close;
};

/// One mode of the management window. Its object is active only while its cards are shown, and is deactivated before
/// every refill, which ends whatever the page had running.
class UIManagementPage : public Component {
public:
    explicit UIManagementPage(ISceneObjectInstantiator& instantiator) : _instantiator(instantiator) {}

    virtual void Fill(const ManagementPageContext& context) = 0;

protected:
    template <class Card>
    Card& AddCard(TemplateRef source, const ManagementPageContext& context) const {
        return _instantiator.InstantiateWithComponent<Card>(source, &context.Content);
    }

private:
    ISceneObjectInstantiator& _instantiator;
};

} // namespace wardwell
