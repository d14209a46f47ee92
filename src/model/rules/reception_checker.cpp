/*
 * Answers whether the desk at an index of the reception's list can be bought now. CheckCanBuild
 * turns indexes into cabinets through GetCabinet and DeskAt and looks for rooms in their slots. It
 * asks the wallet last, so money is weighed only for a desk that is next in line.
 */
#include "model/rules/reception_checker.h"

#include <array>

#include "base/error.h"
#include "config/i_config_manager.h"
#include "config/rooms/cabinet_configs.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "model/wallet/wallet.h"

namespace wardwell {

std::string_view ToString(BuildErrors error) {
    return std::array{"Success", "NoMoney", "NoPreviousUpgrade", "CapReached", "AlreadyBuilt"}.at(
        static_cast<std::size_t>(error));
}

BuildErrors ReceptionChecker::CheckCanBuild(const ReceptionEntity& reception, int index) const {
    // An index past the last desk is an answer here, not an error; a negative one passes this test
    // and the loop, and then throws in DeskAt.
    if (index >= std::ssize(reception.Config().Rooms)) return BuildErrors::CapReached;
    // For index 2, desks 0 and 1 must both stand; index 0 has nothing before it.
    for (int earlier = 0; earlier < index; ++earlier)
        if (!CheckIsBuilt(GetCabinet(reception, earlier))) return BuildErrors::NoPreviousUpgrade;
    if (CheckIsBuilt(GetCabinet(reception, index))) return BuildErrors::AlreadyBuilt;
    return _wallet.CanPay(GetBuildingCost(reception, index)) ? BuildErrors::Success : BuildErrors::NoMoney;
}

bool ReceptionChecker::CheckIsBuilt(const CabinetConfig& cabinet) const {
    return _rooms.FindRoomInSlot(SlotIndexOf(cabinet)) != nullptr;
}

PricePair ReceptionChecker::GetBuildingCost(const ReceptionEntity& reception, int index) const {
    return PricePair(DeskAt(reception, index).Price);
}

const CabinetConfig& ReceptionChecker::GetCabinet(const ReceptionEntity& reception, int index) const {
    return Required(DeskAt(reception, index).CabinetIdRef(), "The cabinet of a reception room");
}

const ReceptionRoomConfig& ReceptionChecker::DeskAt(const ReceptionEntity& reception, int index) const {
    const auto& desks = reception.Config().Rooms;
    // The bounds are tested before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= std::ssize(desks)) throw Error("Invalid index");
    return _configManager.ReceptionRoomTable().At(desks[static_cast<std::size_t>(index)]);
}

} // namespace wardwell
