/*
 * Shows a nurse's desk with its level, work speed and queue, and drives its upgrade button.
 * SetContent ties the block to a cabinet, creates the controller and the listener, and draws
 * everything once. From then on the level and speed are redrawn when the cabinet reports a change,
 * whereas the queue is polled every frame and redrawn only if its length differs.
 */
#include "ui/windows/facilities/ui_nurse_block.h"

#include <utility>

#include "app/services/localization/localization_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "base/format.h"
#include "base/random.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/player/building_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rules/cabinet_checker.h"
#include "ui/elements/buttons/upgrade_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/happiness.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UINurseBlock::Read(FieldReader& read) {
    read("portrait", _portrait)("description", _description);
    read("level", _level)("workSpeed", _workSpeed)("upgradeButton", _upgradeButton);
    read("queueCaption", _queueCaption)("queueAmount", _queueAmount)("queueColor", _queueColor)("queueSmile",
                                                                                                _queueSmile);
}

void UINurseBlock::SetContent(std::shared_ptr<CabinetEntity> cabinetEntity,
                              const ReceptionRoomConfig& receptionRoomConfig) {
    _cabinet = std::move(cabinetEntity);
    const auto* thresholds = Required(_building.Config(), "The building").QueueHappinessThresholdIdRef();
    _queueSmile->Setup(thresholds);
    _queueColor->Setup(thresholds);
    // Forgets the count of the former cabinet, so that ShowQueue below draws the new one even if
    // as many are waiting there.
    _queueShown = NoQueueShown;
    // Must exist before the first ShowLevel, which ends by syncing it.
    _upgradeController = _upgradeControllers.Create(*_upgradeButton, _cabinet);
    _listenerFactory.ReuseAndListen(_listener, _cabinet.get(),
                                    [this, &receptionRoomConfig](const INotificationContainer& news) {
                                        // Other kinds of news redraw nothing and play no sound.
                                        // The config is captured by reference, so it must outlive
                                        // the listener.
                                        if (!news.First<NotificationChanged>()) return;
                                        ShowLevel();
                                        MaybePlayUpgradeSound(receptionRoomConfig);
                                    });
    ShowLevel();
    ShowQueue();
    _portrait->SetContent(_instantiator.Instantiate(receptionRoomConfig.IconIdRef(), &Object()),
                          receptionRoomConfig.NurseName(), {});
    _description->SetText(receptionRoomConfig.NurseDescription());
}

void UINurseBlock::Update() {
    // Stands for the cabinet too: before SetContent there is neither, and after OnDestroy nothing
    // is left to sync.
    if (!_upgradeController) return;
    _upgradeController->Sync();
    ShowQueue();
}

void UINurseBlock::OnDestroy() {
    // The listener's handler calls back into this block, so it goes before the controller that
    // ShowLevel would use.
    _listener.reset();
    _upgradeController.reset();
}

void UINurseBlock::ShowLevel() {
    // The duration is in milliseconds: 2500 becomes 2.5 seconds, shown as 24 a minute, and 7000
    // gives 8.57. A duration of zero shows 0 instead of dividing by it.
    const float seconds = static_cast<float>(_checker.CalculateWorkDuration(*_cabinet)) / 1000;
    _level->SetText(std::to_string(_cabinet->TimerUpgradeLevel()));
    _workSpeed->SetText(Format("{0:0.##}/{1}", seconds > 0 ? 60 / seconds : 0, _localization.GetText("uiSuffixMin")));
    // Not left to the next frame: a held button must learn of the new price, or of the cap, before its next pulse.
    _upgradeController->Sync();
}

void UINurseBlock::ShowQueue() {
    const int waiting = _cabinet->CabinetQueue().WaitingCount();
    // Stores the new count and compares the old one in a single step. Going from 3 to 3 ends here;
    // going from 3 to 4 rewrites the labels and the mood.
    if (std::exchange(_queueShown, waiting) == waiting) return;
    _queueCaption->SetText(_localization.GetText("Reception_Queue_Caption"));
    _queueAmount->SetText(std::to_string(waiting));
    _queueSmile->SetHappinessValue(static_cast<float>(waiting));
    _queueColor->SetHappinessValue(static_cast<float>(waiting));
}

void UINurseBlock::MaybePlayUpgradeSound(const ReceptionRoomConfig& desk) {
    const auto* sound = desk.UpgradeSoundRef();
    // A desk without a sound stops at the first test. A sound that is still playing is not started
    // again, so quick upgrades in a row do not pile up copies of it.
    if (sound && _random.Integer(0, 100) <= desk.UpgradeSoundPlaybackChance() && !_audioManager.IsUISoundPlaying(sound))
        _audioManager.PlayUISound(sound);
}

} // namespace wardwell
