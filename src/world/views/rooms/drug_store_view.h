/*
 * Declares the pharmacy's view and the state it carries from one step of the cycle to the next. A
 * listener on the entity brings news of finished work and paid profit, a subscription follows its
 * done state, and a tap sends the command that collects. Both callbacks capture the view and are
 * released in OnDestroy.
 */
#pragma once

#include "app/util/notification_listener.h"
#include "engine/templates/template_library.h"
#include "model/rooms/drug_store_entity.h"
#include "model/wallet/price_pair.h"
#include "world/views/rooms/room_view.h"

namespace wardwell {

class AudioManager;
class AudioSource;
class BaseVFXView;
class BoxCollider;
class ICommandHandler;
class ISceneObjectInstantiator;
class Label;
class MoneyShortener;
class OfferLib;

/// The pharmacy: beckons when its takings are ready, pays them out on a tap, and sets to work again.
class DrugStoreView final : public RoomView<DrugStoreEntity> {
public:
    DrugStoreView(const CameraService& camera, ICommandHandler& commandHandler, ISceneObjectInstantiator& instantiator,
                  AudioManager& audioManager, INotificationListenerFactory& listenerFactory, const OfferLib& offerLib,
                  const MoneyShortener& moneyShortener)
        : RoomView(camera),
          _commandHandler(commandHandler),
          _instantiator(instantiator),
          _audioManager(audioManager),
          _eventListener(listenerFactory.Create()),
          _offerLib(offerLib),
          _moneyShortener(moneyShortener) {}
    void Read(FieldReader& read) override;

    void OnEntityClicked() override;

private:
    void InitWithEntity(DrugStoreEntity& drugStore) override;
    // Keeps the revenue label hidden until a burst shows it, also when the view was disabled in
    // the middle of one.
    void OnEnable() override { HideRevenue(); }
    void OnDestroy() override;
    void ShowWorkComplete();
    void HideWorkComplete();
    void ShowMoneyBurst();
    void HideRevenue();

    ICommandHandler& _commandHandler;
    ISceneObjectInstantiator& _instantiator;
    AudioManager& _audioManager;
    std::unique_ptr<NotificationListener> _eventListener;
    const OfferLib& _offerLib;
    const MoneyShortener& _moneyShortener;

    Handle<AudioSource> _audioSource;
    TemplateRef _workCompleteHintTemplate = nullptr;
    Handle<SceneObject> _workCompleteHintPlace;
    Handle<Label> _storeRevenue;
    // Enabled while the entity is done and disabled otherwise, from binding onwards.
    Handle<BoxCollider> _drugStoreCollider;

    // This effect and the hint below are put up and taken down together, between finished work and
    // the next burst.
    Handle<BaseVFXView> _workCompleteFX;
    Handle<SceneObject> _workCompleteHintInstance;
    // Written on a tap and read when the burst starts.
    PricePair _revenueValue;
    Subscription _doneChanged;
    // Hides the revenue label when the current burst ends.
    Subscription _burstEnded;
};

} // namespace wardwell
