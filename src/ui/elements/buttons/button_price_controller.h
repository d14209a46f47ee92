#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/handle.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class INotificationListenerFactory;
class MoneyShortener;
class NotificationListener;
class Sprite;
class SpriteManager;
class UIButtonBase;
class UIButtonPrice;
class UIButtonPriceHold;
class Wallet;

/// What a price button asks for.
struct ButtonPriceDTO {
    ButtonPriceDTO(const MoneyConfig* money, BigInteger amount) : Money(money), Amount(std::move(amount)) {}
    ButtonPriceDTO(const PricePair& price) : ButtonPriceDTO(price.MoneyType, price.Amount) {}
    ButtonPriceDTO(const PriceConfig& price) : ButtonPriceDTO(PricePair(price)) {}
    bool operator==(const ButtonPriceDTO&) const = default;

    const MoneyConfig* Money;
    BigInteger Amount;
};

/// Shows a price on a button, and greys the button while the wallet is short. A price in hard currency is never
/// greyed: its action proposes a pack instead.
class ButtonPriceController {
public:
    using Action = std::function<void()>;

    /// `onUpdate` runs after every change of the wallet.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        [[nodiscard]] virtual std::unique_ptr<ButtonPriceController> Create(UIButtonPrice& button, Action onClick,
                                                                            Action onUpdate = {}) = 0;
        [[nodiscard]] virtual std::unique_ptr<ButtonPriceController> Create(UIButtonPriceHold& button, Action onClick,
                                                                            Action onUpdate = {}) = 0;
    };

    /// What all price controllers share.
    struct Services {
        const SpriteManager& Sprites;
        const MoneyShortener& Shortener;
        const Wallet& Money;
        const IConfigManager& ConfigManager;
        INotificationListenerFactory& Listeners;
    };
    using ShowPrice = std::function<void(const Sprite* icon, std::string_view amount)>;

    ButtonPriceController(const Services& services, UIButtonBase& button, ShowPrice showPrice, Action onUpdate);
    ~ButtonPriceController();

    /// The button gets its action along with the first price. A missing price is logged and ignored.
    void SetData(const std::optional<ButtonPriceDTO>& data);
    void SetData(const PriceConfig* price);
    void Dispose();

private:
    void UpdateInteractable() const;

    Services _services;
    Handle<UIButtonBase> _button;
    ShowPrice _showPrice;
    std::unique_ptr<NotificationListener> _walletListener;
    std::optional<ButtonPriceDTO> _data;
};

/// Makes the controllers of price buttons.
class ButtonPriceControllerFactory final : public ButtonPriceController::IFactory {
public:
    using Action = ButtonPriceController::Action;

    ButtonPriceControllerFactory(const SpriteManager& sprites, const MoneyShortener& shortener, const Wallet& wallet,
                                 const IConfigManager& configManager, INotificationListenerFactory& listeners)
        : _services{sprites, shortener, wallet, configManager, listeners} {}

    std::unique_ptr<ButtonPriceController> Create(UIButtonPrice& button, Action onClick, Action onUpdate) override;
    std::unique_ptr<ButtonPriceController> Create(UIButtonPriceHold& button, Action onClick, Action onUpdate) override;

private:
    ButtonPriceController::Services _services;
};

} // namespace wardwell
