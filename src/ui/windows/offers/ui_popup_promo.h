#pragma once

#include "ui/windows/offers/visit_popup.h"

namespace wardwell {

class IAnalyticsService;

/// The visit of the mayor, a star or an outbreak. Closing it in any way without accepting turns the offer down.
class UIPopupPromo final : public VisitPopup {
public:
    UIPopupPromo(const VisitPopupServices& services, IAnalyticsService& analytics, const MoneyShortener& moneyShortener)
        : VisitPopup(services), _analytics(analytics), _moneyShortener(moneyShortener) {}

    void Read(FieldReader& read) override;
    void SetContent(const std::string& offerId);

private:
    void BeforeClose() override;
    void UpdateOfferInfo(const ShopOfferConfig& offer);
    void BindButtons();
    void CloseAccepted();

    IAnalyticsService& _analytics;
    const MoneyShortener& _moneyShortener;
    Handle<Label> _header;
    Handle<SceneObject> _vipView, _epidemicView, _mayorView;
    bool _dontReject = false;
    /// The offer whose ad is loading or playing. If the popup is closed meanwhile, the ad's result answers it.
    const ShopOfferConfig* _awaitingAd = nullptr;
};

} // namespace wardwell
