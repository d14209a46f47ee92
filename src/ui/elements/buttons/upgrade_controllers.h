/*
 * Ties upgrade buttons to the price of the next level, for a cabinet's work speed and a parking's
 * places. A controller asks its price function on construction and on each Sync, then shows the
 * price or the cap. Callers obtain controllers through the factory interfaces. The factories and
 * their services must outlive the controllers, because the click and price lambdas point back to
 * the factory.
 */
#pragma once

#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class CabinetChecker;
class CabinetEntity;
class ICommandHandler;
class ParkingEntity;
class UIButtonUpgrade;
class UIButtonUpgradeBase;
class UIButtonUpgradeHold;

/// Keeps an upgrade button at the price of the next level, or at its cap.
class ButtonUpgradeController {
public:
    /// Answers nothing at the cap.
    using NextPrice = std::function<std::optional<ButtonPriceDTO>()>;

    // The price controller must not be null and has to drive the price button inside the given
    // button, since Sync hides the one and fills the other.
    ButtonUpgradeController(UIButtonUpgradeBase& button, std::unique_ptr<ButtonPriceController> price,
                            NextPrice nextPrice);

    // The controller does not watch the model, so this has to be called after anything that may
    // change the level, the price or the cap.
    void Sync();
    void Dispose() { _price->Dispose(); }

private:
    Handle<UIButtonUpgradeBase> _button;
    std::unique_ptr<ButtonPriceController> _price;
    // The functions made by the factories here share ownership of the entity, so it lives at least
    // as long as the controller.
    NextPrice _nextPrice;
};

/// Sells a cabinet's work speed.
class ButtonUpgradeTimerController final : public ButtonUpgradeController {
public:
    // Takes the entity and not its id, because the price is worked out afresh from the entity's
    // state on each Sync.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        // The caller has to keep the result, which is the sole owner of the price controller
        // behind the button.
        [[nodiscard]] virtual std::unique_ptr<ButtonUpgradeTimerController> Create(
            UIButtonUpgrade& button, std::shared_ptr<CabinetEntity> cabinet) = 0;
        [[nodiscard]] virtual std::unique_ptr<ButtonUpgradeTimerController> Create(
            UIButtonUpgradeHold& button, std::shared_ptr<CabinetEntity> cabinet) = 0;
    };

    using ButtonUpgradeController::ButtonUpgradeController;
};

/// Sells a parking's places.
class ButtonUpgradeParkingDevicesController final : public ButtonUpgradeController {
public:
    // Has no overload for a held button, so places are sold by single taps.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        [[nodiscard]] virtual std::unique_ptr<ButtonUpgradeParkingDevicesController> Create(
            UIButtonUpgrade& button, std::shared_ptr<ParkingEntity> parking) = 0;
    };

    using ButtonUpgradeController::ButtonUpgradeController;
};

/// Makes the controllers of work-speed buttons.
class ButtonUpgradeTimerControllerFactory final : public ButtonUpgradeTimerController::IFactory {
public:
    ButtonUpgradeTimerControllerFactory(ButtonPriceController::IFactory& prices, const CabinetChecker& checker,
                                        ICommandHandler& commandHandler)
        : _prices(prices), _checker(checker), _commandHandler(commandHandler) {}

    std::unique_ptr<ButtonUpgradeTimerController> Create(UIButtonUpgrade& button,
                                                         std::shared_ptr<CabinetEntity> cabinet) override;
    std::unique_ptr<ButtonUpgradeTimerController> Create(UIButtonUpgradeHold& button,
                                                         std::shared_ptr<CabinetEntity> cabinet) override;

private:
    // The common part of both Create overloads. The price button is passed apart from its upgrade
    // button because its type differs: UIButtonPrice for a tap, UIButtonPriceHold for a hold. The
    // body is in the source file, so it can be instantiated only there.
    template <class PriceButton>
    std::unique_ptr<ButtonUpgradeTimerController> Bind(UIButtonUpgradeBase& button, PriceButton& priceButton,
                                                       std::shared_ptr<CabinetEntity> cabinet);

    // The click and price lambdas reach these references through the factory long after Create has
    // returned.
    ButtonPriceController::IFactory& _prices;
    const CabinetChecker& _checker;
    ICommandHandler& _commandHandler;
};

/// Makes the controllers of parking buttons.
class ButtonUpgradeParkingDevicesControllerFactory final : public ButtonUpgradeParkingDevicesController::IFactory {
public:
    ButtonUpgradeParkingDevicesControllerFactory(ButtonPriceController::IFactory& prices, const CabinetChecker& checker,
                                                 ICommandHandler& commandHandler)
        : _prices(prices), _checker(checker), _commandHandler(commandHandler) {}

    std::unique_ptr<ButtonUpgradeParkingDevicesController> Create(UIButtonUpgrade& button,
                                                                  std::shared_ptr<ParkingEntity> parking) override;

private:
    ButtonPriceController::IFactory& _prices;
    const CabinetChecker& _checker;
    ICommandHandler& _commandHandler;
};

} // namespace wardwell
