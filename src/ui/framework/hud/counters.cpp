/*
 * Keeps the HUD's currency amounts and build badge in step with the model. Both fill themselves
 * once and then follow change notices. The wallet display listens while it is enabled, whereas the
 * badge listens from its start until it is destroyed, since it hides its own object.
 */
#include "ui/framework/hud/counters.h"

#include "app/services/formatting/money_shortener.h"
#include "app/util/resource_manager.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/wallet/wallet.h"
#include "world/services/constructions_availability_service.h"

namespace wardwell {

void UIWalletWatcher::Read(FieldReader& read) {
    read("softCurrencyAmount", _softCurrencyAmount)("softCurrencyImage", _softCurrencyImage);
    read("hardCurrencyAmount", _hardCurrencyAmount)("hardCurrencyImage", _hardCurrencyImage);
}

void UIWalletWatcher::Awake() {
    const auto showIcon = [this](Picture& image, const MoneyConfig* money) {
        // A currency that is not configured leaves the template's picture as it is.
        if (money) image.SetSprite(_spriteManager.GetSprite(money->IconIdRef()));
    };
    showIcon(*_softCurrencyImage, _configManager.Constant().SoftCurrencyIdRef());
    showIcon(*_hardCurrencyImage, _configManager.Constant().HardCurrencyIdRef());
}

void UIWalletWatcher::OnEnable() {
    _listenerFactory.ReuseAndListen(_walletListener, &_wallet, [this](const INotificationContainer& batch) {
        // One refresh serves the whole batch, however many changes it holds.
        if (batch.First<NotificationChanged>()) UpdateMoneyCount();
    });
    // Money comes and goes while the HUD is hidden, too.
    UpdateMoneyCount();
}

// Writes both amounts, without asking which of them changed.
void UIWalletWatcher::UpdateMoneyCount() {
    const auto& constant = _configManager.Constant();
    _softCurrencyAmount->SetText(_moneyShortener.Shorten(_wallet.Amount(constant.SoftCurrencyId)));
    _hardCurrencyAmount->SetText(_moneyShortener.Shorten(_wallet.Amount(constant.HardCurrencyId)));
}

void UIBuildIndicator::Read(FieldReader& read) {
    read("counter", _counter);
}

void UIBuildIndicator::Start() {
    // Later changes arrive through this event; the call after it supplies the first count, which
    // no change announces.
    _countChanged = _constructions.OnAvailableConstructionsCountChanged.Subscribe(
        [this](int count) { UpdateAvailableBuildingsCount(count); });
    UpdateAvailableBuildingsCount(_constructions.AvailableConstructionsCount() + _constructions.AvailableRelocate());
}

void UIBuildIndicator::UpdateAvailableBuildingsCount(int availableBuildingsCount) {
    _counter->SetText(std::to_string(availableBuildingsCount));
    // A count of 3 shows the badge, while 0 hides the whole object. The subscription outlives
    // that, so a later count can bring the badge back.
    Object().SetActive(availableBuildingsCount > 0);
}

} // namespace wardwell
