/*
 * Builds the list of desks from the reception's config and rebuilds it whole at each change of the
 * reception. Sync walks the desks in config order, looks up the cabinet in each desk's slot, and
 * takes a block from one of two pools depending on the result. The blocks then fill themselves,
 * and this code sets their order on screen.
 */
#include "ui/windows/facilities/ui_window_reception.h"

#include <utility>

#include "app/services/localization/localization_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "config/configs.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/windows/facilities/ui_nurse_block.h"
#include "ui/windows/facilities/ui_nurse_buy_block.h"

namespace wardwell {

UIWindowReception::UIWindowReception(const RoomContainer& rooms, ISceneObjectInstantiator& instantiator,
                                     const IConfigManager& configManager, const ILocalizationResolver& localization,
                                     INotificationListenerFactory& listenerFactory)
    : _rooms(rooms),
      _configManager(configManager),
      _localization(localization),
      _listenerFactory(listenerFactory),
      _nurseBlocks([this, &instantiator]() -> UINurseBlock& {
          return instantiator.InstantiateWithComponent<UINurseBlock>(_nurseBlockTemplate, _content.Get());
      }),
      _buyBlocks([this, &instantiator]() -> UINurseBuyBlock& {
          return instantiator.InstantiateWithComponent<UINurseBuyBlock>(_buyBlockTemplate, _content.Get());
      }) {}

void UIWindowReception::Read(FieldReader& read) {
    read("backButton", _backButton)("content", _content);
    read("nurseBlockTemplate", _nurseBlockTemplate)("buyBlockTemplate", _buyBlockTemplate);
}

void UIWindowReception::SetContent(std::shared_ptr<ReceptionEntity> reception) {
    _reception = std::move(reception);
    _backButton->OnClick = [this] { Close(); };
    _listenerFactory.ReuseAndListen(_listener, _reception.get(), [this](const INotificationContainer& news) {
        if (news.First<NotificationChanged>()) Sync();
    });
    Sync();
}

void UIWindowReception::Sync() {
    // Both pools take their blocks back first, so the loop starts with nothing in use and can hand
    // the same blocks out again.
    _nurseBlocks.ReleaseAll();
    _buyBlocks.ReleaseAll();
    // Starts false, so the first desk is never locked.
    bool previousIsEmpty = false;
    for (int index = 0; const auto& deskId : _reception->Config().Rooms) {
        const auto& desk = _configManager.ReceptionRoomTable().At(deskId);
        const int slot = SlotIndexOf(Required(desk.CabinetIdRef(), "The cabinet of a desk"));
        // The result is null when the slot has no room and also when its room is not a cabinet.
        // Either way the desk counts as empty.
        const auto cabinet = std::dynamic_pointer_cast<CabinetEntity>(_rooms.FindRoomInSlot(slot));
        if (cabinet) {
            auto& block = _nurseBlocks.Get();
            block.SetContent(cabinet, desk);
            // Blocks come from two pools and may keep an old place among their siblings, so the
            // position is set each time.
            block.Object().SetSiblingIndex(index);
        } else {
            auto& block = _buyBlocks.Get();
            // Only the first empty desk after a staffed one is for sale. With desks staffed,
            // empty, empty, the list shows a nurse, an offer and a lock.
            if (previousIsEmpty)
                block.SetLockedContent(_localization.GetText("uiHirePreviousNurseError"));
            else
                block.SetContent(*_reception, index);
            block.Object().SetSiblingIndex(index);
        }
        previousIsEmpty = !cabinet;
        ++index;
    }
}

} // namespace wardwell
