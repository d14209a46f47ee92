/*
 * Fills the parking window and keeps it current through two listeners. A change of the parking
 * itself refreshes the upgrade button, level and occupancy, while a change of its car cabinet
 * refreshes the occupancy alone. SetContent wires everything up and then draws once through the
 * same RefreshContent that the listener uses.
 */
#include "ui/windows/facilities/ui_window_parking.h"

#include <utility>

#include "app/services/localization/localization_manager.h"
#include "base/format.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_entity.h"
#include "model/player/building_entity.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "ui/elements/buttons/upgrade_buttons.h"
#include "ui/elements/display/happiness.h"
#include "ui/elements/display/preview.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UIWindowParking::Read(FieldReader& read) {
    read("backButton", _backButton)("preview", _preview)("arrivals", _arrivals);
    read("level", _level)("upgradeButton", _upgradeButton);
    read("freePlaces", _freePlaces)("smile", _smile)("colorStatus", _colorStatus);
}

void UIWindowParking::SetContent(std::shared_ptr<ParkingEntity> parking) {
    // The parameter is empty after this move, so the rest of the method reads the member. The
    // parking must not be null.
    _parking = std::move(parking);
    _listenerFactory.ReuseAndListen(_parkingListener, _parking.get(), [this](const INotificationContainer& news) {
        if (news.First<NotificationChanged>()) RefreshContent();
    });
    // Cars are followed through their own entity, and a change there leaves the level and upgrade
    // button untouched.
    _listenerFactory.ReuseAndListen(_carsListener, _parking->ParkingCarCabinetEntity().get(),
                                    [this](const INotificationContainer& news) {
                                        if (news.First<NotificationChanged>()) UpdateOccupancy();
                                    });
    _audioManager.PlayUISound(_parking->Config().UiWorkingDeviceSoundRef());

    // The smile and the colour share one set of thresholds and later get the same percentage, so
    // they judge the same value on the same scale.
    const auto* thresholds = Required(_building.Config(), "The building").CarLotHappinessThresholdIdRef();
    _smile->Setup(thresholds);
    _colorStatus->Setup(thresholds);
    _backButton->OnClick = [this] { Close(); };
    _preview->Show(_parking->Config().UiDeviceResourceIdRef());
    _upgradeController = _upgradeControllers.Create(*_upgradeButton, _parking);
    // Written once here, as RefreshContent does not touch the arrivals label.
    _arrivals->SetText(Format("{0}/{1}", _skills.GetSkill(_configManager.Constant().SpawnPhaseSkillId),
                              _localization.GetText("uiSuffixMin")));
    // Comes last because RefreshContent uses the upgrade controller made above.
    RefreshContent();
}

void UIWindowParking::OnDestroy() {
    _parkingListener.reset();
    _carsListener.reset();
    _upgradeController.reset();
}

void UIWindowParking::RefreshContent() {
    _upgradeController->Sync();
    _level->SetText(Format("{0}/{1}", _parking->Level(), _parking->Config().Levels.size()));
    UpdateOccupancy();
}

void UIWindowParking::UpdateOccupancy() {
    const int used = _parking->GetCurrentUsedCarDevicesCount();
    const int places = _parking->DevicesCount();
    // The casts come before the division, which would otherwise drop the fraction. With 3 of 12
    // places used this gives 25, and the label reads "9/12". Without places the value is 0, which
    // avoids dividing by zero.
    const float percent = places > 0 ? static_cast<float>(used) / static_cast<float>(places) * 100 : 0;
    _freePlaces->SetText(Format("{0}/{1}", places - used, places));
    _smile->SetHappinessValue(percent);
    _colorStatus->SetHappinessValue(percent);
}

} // namespace wardwell
