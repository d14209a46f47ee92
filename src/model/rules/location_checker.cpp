/*
 * Decides whether the player may move to a location by testing identity, then price, then order;
 * the first test that fails gives the answer.
 */
#include "model/rules/location_checker.h"

#include <array>

#include "config/places/location_configs.h"
#include "model/game/user_entity.h"
#include "model/player/location_entity.h"
#include "model/wallet/wallet.h"

namespace wardwell {

std::string_view ToString(MoveToLocationErrors error) {
    return std::array{"Success", "NoMoney", "AlreadyMoved", "WrongOrder"}.at(static_cast<std::size_t>(error));
}

MoveToLocationErrors LocationChecker::CheckCanMove(const LocationConfig& location) const {
    const auto* current = _user.Location().Config();
    if (current && current->Key == location.Key) return MoveToLocationErrors::AlreadyMoved;
    // A location that is both too dear and out of order therefore reports NoMoney.
    if (_user.Wallet().Amount(location.Price.MoneyId) < location.Price.Amount()) return MoveToLocationErrors::NoMoney;
    // With the current Order at 2, a location of Order 3 passes and one of 4 does not; with no
    // current location, only an Order of 0 or less passes.
    const bool inOrder = location.Order <= 0 || (current && location.Order - 1 == current->Order);
    return inOrder ? MoveToLocationErrors::Success : MoveToLocationErrors::WrongOrder;
}

} // namespace wardwell
