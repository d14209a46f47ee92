#include "model/units/unit_container.h"

#include <utility>

#include "base/error.h"
#include "base/format.h"
#include "config/units/unit_configs.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/units/unit_entity.h"

namespace wardwell {

UnitPtr UnitContainer::Find(std::int64_t id) const {
    const auto found = _entities.find(id);
    return found == _entities.end() ? nullptr : found->second;
}

UnitPtr UnitContainer::GetById(std::int64_t id) const {
    if (id < 0) throw ArgumentError(Format("Wrong unit id {0}!", id));
    auto unit = Find(id);
    if (!unit) throw Error(Format("Can't find entity by id {0}!", id));
    return unit;
}

void UnitContainer::AddEntity(UnitPtr unit) {
    const auto id = Required(unit, "The unit to add").Id();
    if (!_entities.try_emplace(id, std::move(unit)).second)
        throw DuplicateKeyError(Format("The unit {0} has already been added", id));
    _notifications.Post<NotificationEntryAdded>(*this, id);
}

void UnitContainer::SuspendAllEntities() {
    for (const auto& [id, unit] : _entities) unit->Suspend();
    Tick();
}

void UnitContainer::Tick() {
    if (_entities.empty()) return;
    const auto now = _clock.NowTicks();

    // A unit's scripts may add units, which wait for the next tick, or remove them all. So the walk ends at the
    // present last id, and finds its place again after each unit that acted.
    const auto lastId = _entities.rbegin()->first;
    for (auto entry = _entities.begin(); entry != _entities.end() && entry->first <= lastId;) {
        if (now < entry->second->NextTickAt()) {
            ++entry;
            continue;
        }
        const auto id = entry->first;
        entry->second->Behave();
        entry = _entities.upper_bound(id);
    }
    std::erase_if(_entities, [](const auto& entry) { return entry.second->IsSuspended(); });
}

void UnitContainer::FinalizeNextTick() {
    const auto previous = std::exchange(_nextTickAt, NeverTick);
    const UnitEntity* earliest = nullptr;
    for (const auto& [id, unit] : _entities) {
        if (const auto dueAt = unit->NextTickAt(); dueAt < _nextTickAt) {
            _nextTickAt = dueAt;
            earliest = unit.get();
        }
    }
    // Counted once a step: once a unit would make any crowd of more than fifty look like a stalled clock.
    if (earliest && _nextTickAt <= previous) _lossTicks.Count(_nextTickAt, earliest->UnitType().Key);
}

} // namespace wardwell
