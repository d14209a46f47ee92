/*
 * Declares the block that UIWindowReception shows for a desk whose cabinet exists. The window
 * draws blocks from a pool and calls SetContent on each rebuild, so one block can be given a
 * different cabinet and desk during its life. The block holds its cabinet, a listener and an
 * upgrade controller between those calls, and has its own Update and OnDestroy steps.
 */
#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "engine/scene/component.h"
#include "ui/elements/buttons/upgrade_controllers.h"

namespace wardwell {

class AudioManager;
class BuildingEntity;
class ILocalizationResolver;
class IRandom;
class ISceneObjectInstantiator;
class Label;
class UIHappinessColorStatus;
class UIPortrait;
class UISmile;
struct ReceptionRoomConfig;

/// A nurse at work: how fast, how long the line at the desk is, and the upgrade of the speed.
class UINurseBlock final : public Component {
public:
    // Stores references and does no other work, so the services passed in must outlive the block.
    UINurseBlock(ButtonUpgradeTimerController::IFactory& upgradeControllers, const BuildingEntity& building,
                 const CabinetChecker& checker, INotificationListenerFactory& listenerFactory,
                 ISceneObjectInstantiator& instantiator, const ILocalizationResolver& localization,
                 AudioManager& audioManager, IRandom& random)
        : _upgradeControllers(upgradeControllers),
          _building(building),
          _checker(checker),
          _listenerFactory(listenerFactory),
          _instantiator(instantiator),
          _localization(localization),
          _audioManager(audioManager),
          _random(random) {}

    void Read(FieldReader& read) override;
    // Takes shared ownership of the cabinet, while the desk config is passed by reference.
    void SetContent(std::shared_ptr<CabinetEntity> cabinetEntity, const ReceptionRoomConfig& receptionRoomConfig);

private:
    // Lies outside the range of real queue lengths, so even an empty queue of 0 differs from it.
    static constexpr int NoQueueShown = -1;

    void Update() override;
    void OnDestroy() override;
    void ShowLevel();
    void ShowQueue();
    void MaybePlayUpgradeSound(const ReceptionRoomConfig& desk);

    ButtonUpgradeTimerController::IFactory& _upgradeControllers;
    const BuildingEntity& _building;
    const CabinetChecker& _checker;
    INotificationListenerFactory& _listenerFactory;
    ISceneObjectInstantiator& _instantiator;
    const ILocalizationResolver& _localization;
    AudioManager& _audioManager;
    IRandom& _random;

    Handle<Label> _level, _workSpeed, _description, _queueCaption, _queueAmount;
    Handle<UIPortrait> _portrait;
    Handle<UIHappinessColorStatus> _queueColor;
    Handle<UISmile> _queueSmile;
    Handle<UIButtonUpgradeHold> _upgradeButton;

    // Declared before the listener and the controller. Members are destroyed in reverse order, so
    // both of those go before the block lets go of its cabinet.
    std::shared_ptr<CabinetEntity> _cabinet;
    std::unique_ptr<NotificationListener> _listener;
    std::unique_ptr<ButtonUpgradeTimerController> _upgradeController;
    // Starts at the marker, so the first real length counts as a change.
    int _queueShown = NoQueueShown;
};

} // namespace wardwell
