#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "engine/scene/component.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class CabinetChecker;
class CabinetEntity;
class ICommandHandler;
class ILocalizationResolver;
class RoomContainer;
class Slider;
class SpriteManager;
class UIButtonUpgradeHold;
struct NotificationRoomReplaced;

/// A card that sells the levels of one cabinet, and follows that cabinet into its next tier.
class CabinetLevelPanel : public Component {
public:
    CabinetLevelPanel(const RoomContainer& rooms, const CabinetChecker& checker, ICommandHandler& commandHandler,
                      ButtonPriceController::IFactory& priceControllers, INotificationListenerFactory& listeners)
        : _rooms(rooms),
          _checker(checker),
          _commandHandler(commandHandler),
          _priceControllers(priceControllers),
          _listener(listeners.Create()) {}
    /// "levelUpgrade" and "nextLevelSlider".
    void Read(FieldReader& read) override;

protected:
    void Follow(std::shared_ptr<CabinetEntity> cabinet);
    const CabinetEntity& Cabinet() const { return Required(_cabinetEntity, "The cabinet of a panel"); }
    /// Null when the new room is gone or no cabinet.
    std::shared_ptr<CabinetEntity> SuccessorIn(const NotificationRoomReplaced& replaced) const;
    void UpgradeLevel() const;

    /// Shows all but the button and the slider.
    virtual void Show(bool capped) = 0;
    virtual void OnUpgradeClick() { UpgradeLevel(); }
    virtual void OnReplaced(const NotificationRoomReplaced& replaced) = 0;

    const RoomContainer& _rooms;

private:
    void OnDestroy() override;
    void Refresh();

    const CabinetChecker& _checker;
    ICommandHandler& _commandHandler;
    ButtonPriceController::IFactory& _priceControllers;
    Handle<UIButtonUpgradeHold> _levelUpgrade;
    Handle<Slider> _nextLevelSlider;

    std::shared_ptr<CabinetEntity> _cabinetEntity;
    std::unique_ptr<NotificationListener> _listener;
    std::unique_ptr<ButtonPriceController> _priceController;
};

} // namespace wardwell
