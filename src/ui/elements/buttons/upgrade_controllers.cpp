/*
 * Keeps an upgrade button in step with the model by asking a price function, where no answer means
 * the cap. The factories supply that function, which holds the entity, and a price controller
 * whose click sends the upgrade command by instance id. The click does not call Sync itself, so a
 * new level shows only after a call from outside.
 */
#include "ui/elements/buttons/upgrade_controllers.h"

#include "commands/actions/command_handler.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rules/cabinet_checker.h"
#include "ui/elements/buttons/upgrade_buttons.h"

namespace wardwell {

ButtonUpgradeController::ButtonUpgradeController(UIButtonUpgradeBase& button,
                                                 std::unique_ptr<ButtonPriceController> price, NextPrice nextPrice)
    : _button(button), _price(std::move(price)), _nextPrice(std::move(nextPrice)) {
    // Calls the price function during construction, so whatever it captures must be ready by then.
    Sync();
}

void ButtonUpgradeController::Sync() {
    const auto price = _nextPrice();
    _button->SetMaxReached(!price);
    // At the cap the price controller keeps its last data, as its button is hidden by then.
    if (price) _price->SetData(price);
}

// A template, so that the price button reaches the price factory with its own type and not as the
// common base.
template <class PriceButton>
std::unique_ptr<ButtonUpgradeTimerController> ButtonUpgradeTimerControllerFactory::Bind(
    UIButtonUpgradeBase& button, PriceButton& priceButton, std::shared_ptr<CabinetEntity> cabinet) {
    // Read into a local first, since the cabinet is moved into the price function below and C++
    // leaves the order of arguments open.
    const auto id = Required(cabinet, "The cabinet to upgrade").InstanceId();
    return std::make_unique<ButtonUpgradeTimerController>(
        button, _prices.Create(priceButton, [this, id] { _commandHandler.UpgradeCabinetTimer(id); }),
        [this, cabinet = std::move(cabinet)]() -> std::optional<ButtonPriceDTO> {
            // The cap alone answers nothing. Any other result of the check still gives a price, so
            // the button stays visible.
            if (_checker.CheckTimerUpgradeAvailable(*cabinet) == CabinetErrors::UpgradeCapReached) return std::nullopt;
            // Asks for the level after the present one: a timer at level 3 shows the cost of level
            // 4.
            return _checker.CalculateTimerUpgradeCost(cabinet->Config(), cabinet->TimerUpgradeLevel() + 1);
        });
}

std::unique_ptr<ButtonUpgradeTimerController> ButtonUpgradeTimerControllerFactory::Create(
    UIButtonUpgrade& button, std::shared_ptr<CabinetEntity> cabinet) {
    return Bind(button, *button.ButtonPrice, std::move(cabinet));
}

std::unique_ptr<ButtonUpgradeTimerController> ButtonUpgradeTimerControllerFactory::Create(
    UIButtonUpgradeHold& button, std::shared_ptr<CabinetEntity> cabinet) {
    return Bind(button, *button.ButtonPriceHold, std::move(cabinet));
}

std::unique_ptr<ButtonUpgradeParkingDevicesController> ButtonUpgradeParkingDevicesControllerFactory::Create(
    UIButtonUpgrade& button, std::shared_ptr<ParkingEntity> parking) {
    const auto id = Required(parking, "The parking to upgrade").InstanceId();
    return std::make_unique<ButtonUpgradeParkingDevicesController>(
        button, _prices.Create(*button.ButtonPrice, [this, id] { _commandHandler.UpgradeParkingDevicesCount(id); }),
        [this, parking = std::move(parking)]() -> std::optional<ButtonPriceDTO> {
            if (_checker.CheckParkingDeviceCountUpgradeAvailable(*parking) == CabinetErrors::UpgradeCapReached)
                return std::nullopt;
            // Below the cap a price has to exist. Returning an empty one would make Sync show the
            // cap.
            return Required(_checker.CalculateParkingDeviceCountUpgradePrice(parking->Config(), parking->Level() + 1),
                            "The price of the parking's next level");
        });
}

} // namespace wardwell
