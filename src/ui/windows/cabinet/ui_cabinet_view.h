/*
 * Shows one department to the player and offers its upgrades, one page for each cabinet of the
 * window. The page shares ownership of its cabinet, while the services given to the constructor
 * are only referred to. News leaves the page through its two events: the window subscribes to both
 * for the page in view, then reads the cabinet again through Cabinet(). The hint rects serve the
 * tutorial hand, which asks the page for a target and never touches its buttons directly.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/util/notification_listener.h"
#include "base/event.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "ui/elements/buttons/upgrade_controllers.h"

namespace wardwell {

class Graphic;
class ILocalizationResolver;
class Label;
class Particles;
class RoomContainer;
class Slider;
class StaffContainer;
class UIPreview;
class UIPriceObject;
class UIRadialProgress;
class UIStaff;

/// One department's page of the cabinet window: its level, devices, treatment time and doctor, each with its upgrade.
class UICabinetView final : public Component {
public:
    /// Something has changed what the department earns.
    Event<> OnImproveSucceeded;
    /// The department has moved up a tier, and the page shows its new cabinet.
    Event<> OnViewEntityChanged;

    // The references are stored as they are, so each of these services must outlive the page.
    UICabinetView(const StaffContainer& staff, const RoomContainer& rooms, const CabinetChecker& checker,
                  const IConfigManager& configManager, const ILocalizationResolver& localization,
                  ICommandHandler& commandHandler, ButtonPriceController::IFactory& priceControllers,
                  INotificationListenerFactory& listenerFactory)
        : _staff(staff),
          _rooms(rooms),
          _checker(checker),
          _configManager(configManager),
          _localization(localization),
          _commandHandler(commandHandler),
          _priceControllers(priceControllers),
          _listenerFactory(listenerFactory) {}

    void Read(FieldReader& read) override;

    void Initialize(std::shared_ptr<CabinetEntity> cabinet);
    void Refresh();
    // Returns the member itself, not a copy, so the reference follows a change of cabinet. A
    // caller that needs one and the same entity throughout must copy the pointer, as
    // UIWindowCabinet::Refresh does.
    const std::shared_ptr<CabinetEntity>& Cabinet() const { return _cabinet; }

    // Where the tutorial's hand points.
    SceneObject& LevelUpgradeHintRect() const;
    SceneObject& UpgradeDeviceAmountButtonRect() const;
    SceneObject& UpgradeDeviceTimeButtonRect() const;
    // Also the target for a cabinet hint that asks for none of the three upgrades.
    SceneObject& ChangeStaffHintRect() const;

private:
    /// The place of one device in the row of those that the department can have.
    struct DeviceSlot {
        Handle<Graphic> Image;
        Handle<SceneObject> Device;

        void Read(FieldReader& read);
    };

    void OnDestroy() override;
    void BindUpgrades();
    void OnCabinetNews(const INotificationContainer& news);
    void SwitchToSuccessor(std::int64_t oldInstanceId, std::int64_t newInstanceId);

    void ShowDoctor();
    void ShowUpgrades();
    void ShowLevel();
    void ShowDevices();
    void ShowTreatmentTime();
    void Pop(SceneObject& object, RoutineHandle& running);

    const StaffContainer& _staff;
    const RoomContainer& _rooms;
    const CabinetChecker& _checker;
    const IConfigManager& _configManager;
    const ILocalizationResolver& _localization;
    ICommandHandler& _commandHandler;
    ButtonPriceController::IFactory& _priceControllers;
    INotificationListenerFactory& _listenerFactory;

    Handle<UIStaff> _doctor;
    Handle<UIPreview> _preview;
    Handle<Label> _deviceName, _currentLevel, _maxLevel;
    Handle<UIPriceObject> _profit, _multiplier;
    Handle<Slider> _levelSlider;
    Handle<UIRadialProgress> _treatmentTime;
    Handle<UIButtonUpgradeHold> _levelUpgrade, _timeUpgrade;
    Handle<UIButtonUpgrade> _deviceUpgrade;
    Handle<Particles> _tierUpParticles;
    std::vector<DeviceSlot> _deviceSlots;
    Color _activeColor, _inactiveColor;

    // Declared before the listener and the upgrade controllers: members are destroyed in reverse
    // order, so those two go first.
    std::shared_ptr<CabinetEntity> _cabinet;
    std::unique_ptr<NotificationListener> _listener;
    // Held by value, so adding an element may move the others: keep no pointer to one while the
    // vector is being filled.
    std::vector<ButtonUpgradeController> _upgrades;
    RoutineHandle _profitPop, _previewPop;
};

} // namespace wardwell
