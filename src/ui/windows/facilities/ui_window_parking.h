/*
 * Declares the parking window, which is opened on one ParkingEntity through SetContent. It shares
 * ownership of that entity and owns two listeners and an upgrade controller built around it, which
 * OnDestroy releases.
 */
#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "ui/elements/buttons/upgrade_controllers.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class AudioManager;
class BuildingEntity;
class ILocalizationResolver;
class ISkillResolver;
class Label;
class UIHappinessColorStatus;
class UIPreview;
class UISimpleButton;
class UISmile;

/// Shows how full the parking is, and sells more places.
class UIWindowParking final : public UIWindowBase {
public:
    // The services are kept as references and must outlive the window.
    UIWindowParking(ButtonUpgradeParkingDevicesController::IFactory& upgradeControllers,
                    INotificationListenerFactory& listenerFactory, const BuildingEntity& building,
                    AudioManager& audioManager, const ILocalizationResolver& localization, const ISkillResolver& skills,
                    const IConfigManager& configManager)
        : _upgradeControllers(upgradeControllers),
          _listenerFactory(listenerFactory),
          _building(building),
          _audioManager(audioManager),
          _localization(localization),
          _skills(skills),
          _configManager(configManager) {}

    void Read(FieldReader& read) override;
    // Read must have filled the handles first, since this writes to the widgets straight away.
    void SetContent(std::shared_ptr<ParkingEntity> parking);

private:
    void OnDestroy() override;
    // Redraws what depends on the parking's own state, then the occupancy. It needs the upgrade
    // controller to exist.
    void RefreshContent();
    void UpdateOccupancy();

    ButtonUpgradeParkingDevicesController::IFactory& _upgradeControllers;
    INotificationListenerFactory& _listenerFactory;
    const BuildingEntity& _building;
    AudioManager& _audioManager;
    const ILocalizationResolver& _localization;
    const ISkillResolver& _skills;
    const IConfigManager& _configManager;

    Handle<UISimpleButton> _backButton;
    Handle<Label> _arrivals, _level, _freePlaces;
    Handle<UISmile> _smile;
    Handle<UIHappinessColorStatus> _colorStatus;
    Handle<UIButtonUpgrade> _upgradeButton;
    Handle<UIPreview> _preview;

    // Shared, so the entity stays alive while the window reads it from its callbacks. It is
    // declared before the listeners and the controller, and therefore destroyed after them.
    std::shared_ptr<ParkingEntity> _parking;
    // Two listeners because the parking and its car cabinet send their changes separately.
    std::unique_ptr<NotificationListener> _parkingListener, _carsListener;
    std::unique_ptr<ButtonUpgradeParkingDevicesController> _upgradeController;
};

} // namespace wardwell
