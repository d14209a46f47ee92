/*
 * Switches on the time boost of the cabinets of one type, free or for a price. Both commands
 * reject an empty type id, gather the cabinets of the type and run the type's boost bonus through
 * BoostEach. The paid one also checks the balance and charges before the boost runs.
 */
#include "commands/actions/rooms/boost_actions.h"

#include <memory>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "model/game/user_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/scripting/processor.h"
#include "model/services/hard_currency_report.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

using CabinetsToBoost = std::vector<std::shared_ptr<CabinetEntity>>;

// Throws instead of returning an empty list, so callers may use front() unchecked.
CabinetsToBoost FindCabinetsToBoost(const RoomContainer& rooms, std::string_view cabinetTypeId,
                                    std::string_view command) {
    auto cabinets = rooms.FindAllCabinetsByType(cabinetTypeId);
    if (cabinets.empty())
        throw ArgumentError(Format("{0}: Cabinet by type {1} cannot be found", command, cabinetTypeId));
    return cabinets;
}

void BoostEach(const CabinetsToBoost& cabinets, IProcessor& processor) {
    // Each is asked at its turn, so that a bonus which boosts the whole type runs once.
    for (const auto& cabinet : cabinets)
        if (!cabinet->IsBoosted()) processor.TryExecute(cabinet->Type().TimeBoostBonusIdRef());
}

} // namespace

void BoostCabinetCommand::Execute(const BoostCabinetCommandDto& argument) {
    if (argument.CabinetTypeId.empty()) throw ArgumentError("BoostCabinetCommand: _cabinetTypeId  is empty");
    BoostEach(FindCabinetsToBoost(_rooms, argument.CabinetTypeId, "BoostCabinetCommand"), _processor);
}

void BoostCabinetForPriceCommand::Execute(const BoostCabinetForPriceCommandDto& argument) {
    constexpr std::string_view name = "BoostCabinetForPriceCommand";
    if (argument.CabinetTypeId.empty()) throw ArgumentError(Format("{0}: param _cabinetTypeId  is empty", name));
    const auto cabinets = FindCabinetsToBoost(_user.RoomContainer(), argument.CabinetTypeId, name);

    // The cabinets were found by their type, so the first one stands for them all.
    const auto& type = cabinets.front()->Type();
    const auto& price = type.TimeBoostPrice;
    // The price covers the type, not each cabinet: for three cabinets at a price of 10, a balance
    // of 10 is enough.
    if (const auto balance = _user.Wallet().Amount(price.MoneyId); balance < price.Amount())
        throw Error(
            Format("{0}: Not enough {1} money! Need {2}, have {3}", name, price.MoneyId, price.Amount(), balance));

    _user.Wallet().Change(price.MoneyId, -price.Amount());
    // Spending is reported as a negative amount.
    ReportHardCurrency(_analytics, "speed_up", "speed_up_" + type.Title, -price.Amount());
    BoostEach(cabinets, _processor);
}

} // namespace wardwell
