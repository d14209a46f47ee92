/*
 * Keeps a count of the constructions that the checker would allow now, plus a 0 or 1 for moving to
 * another location. Wallet changes and building notifications both lead to Recount, which compares
 * the fresh pair with the stored one and raises the event when either differs.
 */
#include "world/services/constructions_availability_service.h"

#include <algorithm>

#include "config/places/construction_configs.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/player/building_entity.h"
#include "model/rules/construction_checker.h"
#include "model/wallet/wallet.h"

namespace wardwell {

void ConstructionsAvailabilityService::Start() {
    _walletListener->StartListen(&_user.Wallet(), [this](const INotificationContainer& batch) {
        if (batch.First<NotificationChanged>()) Recount();
    });
    _buildingListener->StartListen(&_user.Building(), [this](const INotificationContainer&) { Recount(); });
    Recount();
}

void ConstructionsAvailabilityService::Recount() {
    const auto& set = _checker.GetCurrentSet();
    int count = 0;
    for (int index = 0; index < std::ssize(set.Constructions); ++index)
        if (_checker.CheckCanConstruct(set, index, true) == ConstructionErrors::Success) ++count;

    const auto isWithinReach = [this](const auto* move) { return _checker.ConstructionLockedLocationAvailable(*move); };
    const int relocate =
        count == 0 &&
        std::ranges::any_of(set.BlockedConstructions.All<ConstructionLockedLocationConfig>(), isWithinReach);

    // The two are compared apart because their sum can hide a change: going from 1 construction
    // and 0 relocation to 0 and 1 leaves the total at 1.
    if (count == _availableConstructionsCount && relocate == _availableRelocate) return;
    _availableConstructionsCount = count;
    _availableRelocate = relocate;
    OnAvailableConstructionsCountChanged.Invoke(count + relocate);
}

} // namespace wardwell
