/*
 * Runs the pharmacy's cycle of takings. News of completed work puts up an effect, a hint and a
 * sound; a tap computes the reward and sends it with a command; news of the profit then sets the
 * entity to work and plays the money burst. The amount on the label is the one stored at the tap,
 * so the tap and the burst share _revenueValue.
 */
#include "world/views/rooms/drug_store_view.h"

#include "app/services/formatting/money_shortener.h"
#include "app/util/scene_object_instantiator.h"
#include "commands/actions/command_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "engine/world/box_collider.h"
#include "model/notifications/notifications.h"
#include "model/offers/offer_lib.h"
#include "world/vfx/base_vfx_view.h"
#include "world/views/payment_effects.h"

namespace wardwell {
namespace {

constexpr std::string_view TakingsReadyVfxPath = "VFX/VFXMoneyTake";

} // namespace

void DrugStoreView::Read(FieldReader& read) {
    read("audioSource", _audioSource)("storeRevenue", _storeRevenue)("drugStoreCollider", _drugStoreCollider);
    read("workCompleteHintTemplate", _workCompleteHintTemplate)("workCompleteHintPlace", _workCompleteHintPlace);
}

void DrugStoreView::InitWithEntity(DrugStoreEntity& drugStore) {
    _eventListener->StartListen(&drugStore, [this](const INotificationContainer& news) {
        // The two checks are independent because one batch of news can hold both kinds. In that
        // case the ready signs go up first and the burst takes them down again.
        if (news.First<NotificationDeviceWorkComplete>()) ShowWorkComplete();
        if (news.First<NotificationDeviceProfit>()) {
            // First, so that no failing effect can leave the takings to be collected again.
            Entity()->SetWork();
            ShowMoneyBurst();
        }
    });
    _doneChanged = drugStore.OnDoneChanged.Subscribe([this](bool isDone) { _drugStoreCollider->SetEnabled(isDone); });
    // The subscription covers later changes, so the state at binding is applied here.
    _drugStoreCollider->SetEnabled(drugStore.IsDone());
}

void DrugStoreView::OnDestroy() {
    _eventListener->Dispose();
    _doneChanged.Reset();
}

void DrugStoreView::OnEntityClicked() {
    // A tap before the work is done has no takings to collect and is ignored.
    if (!Entity()->IsDone()) return;
    // Stored before the command goes out, so that ShowMoneyBurst has the right amount even if the
    // profit is reported during the call.
    _revenueValue = _offerLib.CalculateDrugStoreReward(*Entity());
    _commandHandler.TakeIncomeDrugStore(Entity()->InstanceId(), _revenueValue);
}

void DrugStoreView::ShowWorkComplete() {
    // Removes signs left from an earlier completion; overwriting their handles would leave them in
    // the scene with nothing to take them down.
    HideWorkComplete();
    _workCompleteFX = _instantiator.InstantiateWithComponent<BaseVFXView>(TakingsReadyVfxPath, &Object());
    _workCompleteHintInstance = _instantiator.Instantiate(_workCompleteHintTemplate, _workCompleteHintPlace.Get());
    PlayDeviceSound(_audioManager, Entity()->Config().WorkCompleteSound, *this, _audioSource.Get());
}

void DrugStoreView::HideWorkComplete() {
    StopEffect(_workCompleteFX);
    // There may be no hint, as this also runs before the first one is made.
    if (_workCompleteHintInstance) _workCompleteHintInstance->Destroy();
}

void DrugStoreView::ShowMoneyBurst() {
    HideWorkComplete();
    auto& burst = _instantiator.InstantiateWithComponent<BaseVFXView>(MoneyBurstVfxPath, &Object());
    // The label has no timer of its own: it stays up until the burst reports its end.
    _burstEnded = burst.OnEffectEnd.Subscribe([this] { HideRevenue(); });
    _storeRevenue->SetText(_moneyShortener.Shorten(_revenueValue.Amount));
    _storeRevenue->Object().SetActive(true);
    PlayDeviceSound(_audioManager, Entity()->Config().TakeIncomeSoundId, *this, _audioSource.Get());
}

void DrugStoreView::HideRevenue() {
    _storeRevenue->Object().SetActive(false);
}

} // namespace wardwell
