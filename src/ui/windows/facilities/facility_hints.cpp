/*
 * Ties two tutorial hands to their quests: one to the nurse of a given desk, the other to any hint
 * about the parking level.
 */
#include "ui/windows/facilities/facility_hints.h"

#include <utility>

#include "config/configs.h"
#include "engine/templates/template_fields.h"
#include "model/rooms/reception_entity.h"

namespace wardwell {

void UINurseBuyBlockHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("target", _target);
}

void UINurseBuyBlockHint::SetContent(const ReceptionEntity& reception, int index) {
    const auto& desks = reception.Config().RoomsList();
    // Tested before the list is read: with three desks, 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || std::cmp_greater_equal(index, desks.size())) throw Error("Invalid index");
    _deskType =
        Required(desks[static_cast<std::size_t>(index)]->CabinetIdRef(), "The cabinet of a desk").RoomTypeIdRef();
}

bool UINurseBuyBlockHint::Concerns(const IConfig& hint) const {
    const auto* buy = hint.As<HintBuyNurseRoomConfig>();
    // After Clear the type is null and no hint matches, until SetContent names a desk again.
    return _deskType && buy && buy->RoomTypeIdRef() == _deskType;
}

void UIWindowParkingHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("target", _target);
}

bool UIWindowParkingHint::Concerns(const IConfig& hint) const {
    return hint.As<HintParkingUpgradeLevelConfig>();
}

} // namespace wardwell
