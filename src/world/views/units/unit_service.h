/*
 * Declares the service that holds the figures of the units and finds them by id. The unit map and
 * the pools work together: a view taken from the pool of its unit's type stays in the map until
 * the unit is suspended or the service is disposed. The container, graph, clock and configs are
 * held by reference and must outlive the service.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/clock/update_frame_service.h"
#include "app/util/component_object_pool.h"
#include "app/util/notification_listener.h"
#include "world/views/units/unit_finder.h"
#include "world/views/units/unit_view.h"

namespace wardwell {

class IWayPointGraph;
class UnitContainer;
class UnitEntity;

/// Shows a pooled view for each unit of the model, and moves it along the unit's leg by the game clock.
class UnitService final : public IUnitFinder {
public:
    UnitService(const UnitContainer& unitContainer, INotificationListenerFactory& listenerFactory,
                UpdateFrameService::IFactory& hookFactory, const IWayPointGraph& graph, const IClock& clock,
                ISceneObjectInstantiator& instantiator, const IConfigManager& configManager)
        : _unitContainer(unitContainer),
          _unitContainerListener(listenerFactory.Create()),
          _hookFactory(hookFactory),
          _graph(graph),
          _clock(clock),
          _instantiator(instantiator),
          _configManager(configManager) {}

    // Must come before other calls that create views, as it fills the pools they are taken from.
    void Start();
    void Dispose();
    /// Runs in every frame, and when a unit is added.
    void UpdateFrame();

    UnitView* TryFindUnit(std::int64_t unitId) const override;

private:
    // Shares ownership of the unit, so it can still be read after the container has let go of it.
    struct Unit {
        Handle<UnitView> View;
        std::shared_ptr<UnitEntity> Entity;
    };

    void OnNotification(const INotificationContainer& news);
    // Throws for a type key without a pool.
    ComponentObjectPool<UnitView>& PoolOf(const UnitEntity& unit);
    void CreateAndAddView(const std::shared_ptr<UnitEntity>& unit);
    void Show(UnitEntity& unit, UnitView& view) const;
    void Place(const UnitEntity& unit, UnitView& view) const;

    const UnitContainer& _unitContainer;
    // Created in the constructor, but set to listen in Start.
    std::unique_ptr<NotificationListener> _unitContainerListener;
    UpdateFrameService::IFactory& _hookFactory;
    const IWayPointGraph& _graph;
    const IClock& _clock;
    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    std::map<std::int64_t, Unit> _units;
    std::unique_ptr<UpdateFrameService> _hook;
    // Keyed by unit type, so a reused view fits the next unit that gets it.
    std::map<std::string, ComponentObjectPool<UnitView>> _unitPools;
};

} // namespace wardwell
