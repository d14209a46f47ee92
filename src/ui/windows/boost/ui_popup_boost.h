/*
 * Declares the popup through which a player takes or turns down a department's time boost. Read
 * links the template's elements to the handles, and SetContent, which relies on those links, then
 * fills them and builds the button controllers. One popup can take new content again, which
 * replaces the ad controller and, where gold is offered, the price controller.
 */
#pragma once

#include <chrono>
#include <memory>

#include "ui/elements/buttons/ads_button.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/framework/popup_boost_content.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class IAnalyticsService;
class ILocalizationResolver;
class ISceneObjectInstantiator;
class ISkillResolver;
class IconElement;
class Label;
class LackOfGoldFlow;
class TimeSpanShortener;
struct CabinetTypeConfig;

/// Offers a department's time boost for an ad or for gold. What each answer does comes with the offer.
class UIPopupBoost final : public UIWindowBase {
public:
    // Keeps references only, so the services must outlive the popup.
    UIPopupBoost(ISceneObjectInstantiator& instantiator, const ILocalizationResolver& localization,
                 const TimeSpanShortener& timeSpanShortener, const IConfigManager& configManager,
                 ButtonPriceController::IFactory& priceControllers, ButtonAdsController::IFactory& adsControllers,
                 const ISkillResolver& skills, IAnalyticsService& analytics, const LackOfGoldFlow& lackOfGold)
        : _instantiator(instantiator),
          _localization(localization),
          _timeSpanShortener(timeSpanShortener),
          _configManager(configManager),
          _priceControllers(priceControllers),
          _adsControllers(adsControllers),
          _skills(skills),
          _analytics(analytics),
          _lackOfGold(lackOfGold) {}

    void Read(FieldReader& read) override;
    // Call after Read, since it dereferences the linked elements. The callbacks in `content` are
    // copied into the buttons' handlers.
    void SetContent(const PopupBoostContent& content);

private:
    // The gold button's handler captures `this`, so its controller goes with the popup. The ad's
    // handler holds a handle and its own copy of the callback instead, and needs no such step.
    void OnDestroy() override { _priceController.reset(); }
    void BindButtons(const PopupBoostContent& content);
    void ShowDepartment(const CabinetEntity& cabinet);
    void ReportOpened(const std::string& name);
    /// In milliseconds.
    BigInteger EffectDuration(const CabinetTypeConfig& type) const;

    ISceneObjectInstantiator& _instantiator;
    const ILocalizationResolver& _localization;
    const TimeSpanShortener& _timeSpanShortener;
    const IConfigManager& _configManager;
    ButtonPriceController::IFactory& _priceControllers;
    ButtonAdsController::IFactory& _adsControllers;
    const ISkillResolver& _skills;
    IAnalyticsService& _analytics;
    const LackOfGoldFlow& _lackOfGold;

    Handle<UIButtonAds> _adsButton;
    Handle<UIButtonPrice> _goldButton;
    Handle<UISimpleButton> _closeButton;
    Handle<Label> _description, _duration, _departmentName;
    Handle<IconElement> _departmentPicture;
    Handle<SceneObject> _iconParent;

    // Empty until an offer that is not free of ads is shown, as only that one has a gold price.
    std::unique_ptr<ButtonPriceController> _priceController;
    std::unique_ptr<ButtonAdsController> _adsController;
};

} // namespace wardwell
