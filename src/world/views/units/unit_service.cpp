/*
 * Mirrors the units of the model as pooled figures in the scene. Start builds one pool per unit
 * type, shows the units that exist and then listens for new ones; after that, a frame hook drives
 * UpdateFrame. Each pass copies the state of a unit to its view, or gives the view back once the
 * unit is suspended. A unit's place on a path is computed afresh from its leg and the clock, so no
 * error builds up between frames.
 */
#include "world/views/units/unit_service.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "config/i_config_manager.h"
#include "config/units/unit_configs.h"
#include "engine/scene/scene.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "world/pathfinding/way_point_graph.h"

namespace wardwell {

void UnitService::Start() {
    _unitPools.clear();
    for (const auto& [key, type] : _configManager.UnitTypeTable()) {
        _unitPools.try_emplace(key, [this, resource = type.ResourceIdRef()]() -> UnitView& {
            return _instantiator.InstantiateWithComponent<UnitView>(resource, nullptr);
        });
    }
    for (const auto& [id, unit] : _unitContainer.Entities()) CreateAndAddView(unit);
    _unitContainerListener->StartListen(&_unitContainer, [this](const auto& news) { OnNotification(news); });
    _hook = _hookFactory.Create([this] { UpdateFrame(); }, "unit-service");
}

void UnitService::Dispose() {
    // The entries hold handles to views that the pools destroy next.
    _units.clear();
    for (auto& [key, pool] : _unitPools) pool.DestroyAll();
    _unitContainerListener->Dispose();
    _hook.reset();
}

UnitView* UnitService::TryFindUnit(std::int64_t unitId) const {
    const auto found = _units.find(unitId);
    return found == _units.end() ? nullptr : found->second.View.Get();
}

void UnitService::OnNotification(const INotificationContainer& news) {
    for (const auto& notification : news.List()) {
        const auto* added = dynamic_cast<const NotificationEntryAdded*>(notification.get());
        // The news of a unit that a start-up bonus bore arrives after `Start` has shown it.
        if (!added || _units.contains(added->InstanceId)) continue;
        if (const auto unit = _unitContainer.Find(added->InstanceId)) CreateAndAddView(unit);
    }
    // Places the new views now instead of at the next frame.
    UpdateFrame();
}

ComponentObjectPool<UnitView>& UnitService::PoolOf(const UnitEntity& unit) {
    const std::string& key = unit.UnitType().Key;
    if (const auto pool = _unitPools.find(key); pool != _unitPools.end()) return pool->second;
    throw ArgumentOutOfRangeError("Cannot find ComponentObjectPool for unit type key " + key + "!");
}

void UnitService::CreateAndAddView(const UnitPtr& unit) {
    UnitView& view = PoolOf(*unit).Get();
    view.Init();
    // Emplace keeps an existing entry, so a caller must not pass a unit that is already shown, or
    // the view just taken would be left out of the map.
    _units.emplace(unit->Id(), Unit{view, unit});
}

void UnitService::UpdateFrame() {
    for (auto entry = _units.begin(); entry != _units.end();) {
        UnitEntity& unit = *entry->second.Entity;
        UnitView& view = *entry->second.View;
        if (unit.IsSuspended()) {
            // The order matters: the view is cleared before it can be reused, and the entry goes
            // last because it shares ownership of the unit that PoolOf reads.
            view.Release();
            PoolOf(unit).Release(view);
            entry = _units.erase(entry);
        } else {
            // One unit that cannot be shown must not freeze all that were born after it.
            view.GetScene().Guard([&] { Show(unit, view); });
            ++entry;
        }
    }
}

void UnitService::Show(UnitEntity& unit, UnitView& view) const {
    Place(unit, view);
    view.SetIllnessId(unit.IllnessId());
    if (unit.TriggerCurseVfx()) {
        // The flag is a one-time request; left set, it would replay the effect in each frame.
        unit.SetTriggerCurseVfx(false);
        view.PlayCurseVfx();
    }
    if (!unit.TriggerUnitSoundKey().empty()) {
        view.PlaySoundFX(unit.TriggerUnitSoundKey());
        unit.SetTriggerUnitSoundKey({});
    }
    for (const IConfig* component : unit.UnitType().Components())
        if (const auto* offer = dynamic_cast<const UnitTypeOpenOfferConfig*>(component)) view.SetOfferVipId(*offer);
}

void UnitService::Place(const UnitEntity& unit, UnitView& view) const {
    const Movement& leg = unit.Movement();
    if (const Transition* path = _graph.FindTransition(leg.WayPointA, leg.WayPointB)) {
        // With a leg from 100 to 300, time 150 gives 50 / 200 = 0.25, and time 400 gives 1.5,
        // capped at 1; time 80 counts as 0 elapsed.
        const auto elapsed = std::max<std::int64_t>(0, _clock.NowTicks() - leg.StartAt);
        const auto duration = leg.FinishAt - leg.StartAt;
        const float progress =
            duration > 0 ? std::min(static_cast<float>(elapsed) / static_cast<float>(duration), 1.f) : 0;
        view.SetIsWalking(progress < 1);
        view.Object().SetPosition(path->GetPositionOnPath(progress));
        view.Object().SetLocalRotation(path->GetAngleOnPath(progress));
    } else if (const Node* node = _graph.FindNode(leg.WayPointB)) {
        view.SetIsWalking(false);
        view.Object().SetPosition(node->Position());
        // A patient who was put straight onto a device stands on its node, and must not show twice.
        view.SetVisible(view.IsVisible(), true);
    }
}

} // namespace wardwell
