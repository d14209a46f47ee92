/*
 * Keeps a price button in step with the wallet. SetData stores a price, draws it through a
 * callback and sets whether the button can be tapped; a wallet listener repeats that last step on
 * each change. The factory hides the two button types behind the same callback, so the controller
 * knows only their common base.
 */
#include "ui/elements/buttons/button_price_controller.h"

#include "app/services/formatting/money_shortener.h"
#include "app/util/notification_listener.h"
#include "app/util/resource_manager.h"
#include "base/log.h"
#include "config/constants/constant_config.h"
#include "config/economy/money_configs.h"
#include "config/i_config_manager.h"
#include "model/notifications/notifications.h"
#include "model/wallet/wallet.h"
#include "ui/elements/buttons/price_buttons.h"

namespace wardwell {
namespace {

// A template, because SetContent is called on the concrete button type, while the controller takes
// a UIButtonBase.
template <class PriceButton>
std::unique_ptr<ButtonPriceController> ControlPrice(const ButtonPriceController::Services& services,
                                                    PriceButton& button, std::function<void()> onClick,
                                                    std::function<void()> onUpdate) {
    auto show = [button = Handle<PriceButton>(button), onClick = std::move(onClick)](
                    const Sprite* icon, std::string_view amount) { button->SetContent(onClick, icon, amount); };
    return std::make_unique<ButtonPriceController>(services, button, std::move(show), std::move(onUpdate));
}

} // namespace

ButtonPriceController::ButtonPriceController(const Services& services, UIButtonBase& button, ShowPrice showPrice,
                                             Action onUpdate)
    : _services(services), _button(button), _showPrice(std::move(showPrice)) {
    // The listener's callback holds `this`, so the controller must stay at its address while it
    // listens.
    _walletListener = services.Listeners.CreateAndListen(
        &services.Money, [this, onUpdate = std::move(onUpdate)](const INotificationContainer& batch) {
            // A closed window keeps its controllers until the end of the frame.
            if (!_button || !batch.First<NotificationChanged>()) return;
            // The button is updated first, so onUpdate sees its new state. It runs once for a
            // batch, and also when no price has been set yet.
            UpdateInteractable();
            if (onUpdate) onUpdate();
        });
}

// Defined here because the header only declares NotificationListener, and destroying the
// unique_ptr needs the complete type.
ButtonPriceController::~ButtonPriceController() = default;

void ButtonPriceController::SetData(const std::optional<ButtonPriceDTO>& data) {
    if (!data)
        return Log::Error("ButtonPriceController: SetData with null parameter! Make sure you set price for the button");
    // An unchanged price skips the sprite lookup and the redraw; the listener has kept the
    // button's state current meanwhile.
    if (data == _data) return;

    // The currency is checked before the price is stored, since UpdateInteractable dereferences it
    // on each later wallet change.
    const auto& money = Required(data->Money, "The currency of a button's price");
    _data = data;
    _showPrice(_services.Sprites.GetSprite(money.IconIdRef()), _services.Shortener.Shorten(data->Amount));
    UpdateInteractable();
}

void ButtonPriceController::SetData(const PriceConfig* price) {
    // A null pointer becomes an empty optional, so it is logged by the other overload and the
    // price shown before stays.
    SetData(price ? std::optional<ButtonPriceDTO>(*price) : std::nullopt);
}

void ButtonPriceController::Dispose() {
    // Only the listening ends; the button keeps its action and its last state.
    _walletListener->Dispose();
}

void ButtonPriceController::UpdateInteractable() const {
    if (!_data) return;
    // An exact amount is enough: at a price of 100, a wallet with 100 enables the button and one
    // with 99 greys it. In hard currency it stays enabled even at 0.
    _button->SetInteractable(_data->Money->Key == _services.ConfigManager.Constant().HardCurrencyId ||
                             _services.Money.Amount(*_data->Money) >= _data->Amount);
}

std::unique_ptr<ButtonPriceController> ButtonPriceControllerFactory::Create(UIButtonPrice& button, Action onClick,
                                                                            Action onUpdate) {
    return ControlPrice(_services, button, std::move(onClick), std::move(onUpdate));
}

std::unique_ptr<ButtonPriceController> ButtonPriceControllerFactory::Create(UIButtonPriceHold& button, Action onClick,
                                                                            Action onUpdate) {
    return ControlPrice(_services, button, std::move(onClick), std::move(onUpdate));
}

} // namespace wardwell
