/*
 * Fills the illness page with a research card, when that cabinet exists, and then one card for
 * each illness of the location. While filling, it starts listeners on the research cabinet and the
 * room container, whose changes refill the whole window instead of patching single cards.
 * OnDisable ends the listening.
 */
#include "ui/windows/management/illness/ui_illness_page.h"

#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/places/location_configs.h"
#include "config/units/illness_configs.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/illness_helper.h"
#include "ui/windows/management/illness/disease_list_elements.h"
#include "ui/windows/management/illness/ui_research_list_element.h"

namespace wardwell {

void UIIllnessPage::Read(FieldReader& read) {
    read("researchListElementTemplate", _researchListElementTemplate);
    read("diseaseListElementTemplate", _diseaseListElementTemplate);
    read("diseaseLockedListElementTemplate", _diseaseLockedListElementTemplate);
}

void UIIllnessPage::Fill(const ManagementPageContext& context) {
    // Refill is copied into the handler, which is still called after Fill and its context are
    // gone. A batch with several matching notifications causes one refill.
    const auto refillOnChange = [refill = context.Refill](const INotificationContainer& batch) {
        if (batch.First<NotificationChanged>() || batch.First<NotificationEntryAdded>() ||
            batch.First<NotificationEntryRemoved>())
            refill();
    };
    // Without a research cabinet there is no card and nothing to listen to on it, but the rooms
    // are still watched, so one that is added later brings the card.
    if (const auto research = _rooms.TryFindCabinetByCabinetType(_configManager.Constant().ResearchCabinetTypeId)) {
        AddCard<UIResearchListElement>(_researchListElementTemplate, context).SetContent(research);
        _researchCabinetListener->StartListen(research.get(), refillOnChange);
    }
    _roomContainerListener->StartListen(&_rooms, refillOnChange);

    const auto& illnesses = Required(context.Location.IllnessSetIdRef(), "The location's illness set");
    for (const auto* illness : illnesses.IllnessesIdsList()) {
        const bool unlocked = _illnessHelper.IsIllnessUnlocked(illness->Key);
        // Both templates are used through the base card type, whose virtual SetContent fills in
        // the rest.
        const auto card = unlocked ? _diseaseListElementTemplate : _diseaseLockedListElementTemplate;
        AddCard<IUIDiseaseListElement>(card, context).SetContent(*illness);
    }
}

void UIIllnessPage::OnDisable() {
    _researchCabinetListener->StopListen();
    _roomContainerListener->StopListen();
}

} // namespace wardwell
