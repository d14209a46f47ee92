/*
 * Fills a block for a desk without a nurse, in one of two states. SetContent puts the desk on sale
 * with a hint, a price and a buy callback, while SetLockedContent shows a reason instead. Both end
 * in SetLocked, which flips the shared set of widgets, so a reused block can go from either state
 * to the other.
 */
#include "ui/windows/facilities/ui_nurse_buy_block.h"

#include "commands/actions/command_handler.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/rooms/reception_entity.h"
#include "model/rules/reception_checker.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/windows/facilities/facility_hints.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UINurseBuyBlock::Read(FieldReader& read) {
    read("buyButton", _buyButton)("whiteBackground", _whiteBackground)("hint", _hint);
    read("greyBackground", _greyBackground)("lockIcon", _lockIcon)("lockedReason", _lockedReason);
}

// The index must be a valid position in the reception's RoomsList, as it picks the sound, the cost
// and the room to buy.
void UINurseBuyBlock::SetContent(const ReceptionEntity& receptionEntity, int index) {
    _hint->SetContent(receptionEntity, index);
    const auto* sound = receptionEntity.Config().RoomsList()[static_cast<std::size_t>(index)]->UpgradeSoundRef();
    // The callback keeps the reception's id, the index and the sound pointer by value, so a click
    // does not need the entity reference passed in here.
    _priceController =
        _priceControllers.Create(*_buyButton, [this, receptionId = receptionEntity.InstanceId(), index, sound] {
            _commandHandler.BuyRoomAtReceptionCommand(receptionId, index);
            _audioManager.PlayUISound(sound);
        });
    _priceController->SetData(_checker.GetBuildingCost(receptionEntity, index));
    // Needed because a pooled block may still look locked from its last use.
    SetLocked(false);
}

void UINurseBuyBlock::SetLockedContent(std::string_view reason) {
    _hint->Clear();
    _lockedReason->SetText(reason);
    SetLocked(true);
}

// The button and white background show in one state, the grey background, lock and reason in the
// other, so the two sets are never switched on together.
void UINurseBuyBlock::SetLocked(bool locked) {
    _buyButton->SetVisibility(!locked);
    _whiteBackground->SetActive(!locked);
    _greyBackground->SetActive(locked);
    _lockIcon->SetActive(locked);
    _lockedReason->Object().SetActive(locked);
}

} // namespace wardwell
