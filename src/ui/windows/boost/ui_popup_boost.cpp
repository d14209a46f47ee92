/*
 * Fills the popup that offers a boost and wires its three answers. SetContent binds the buttons,
 * shows the department and works out how long the boost lasts. Closing, a watched ad and a paid
 * purchase all go through one helper, which runs the offer's callback and then closes the popup.
 * Opening is reported to analytics while the department is shown.
 */
#include "ui/windows/boost/ui_popup_boost.h"

#include <algorithm>

#include "app/services/formatting/time_span_shortener.h"
#include "app/services/localization/localization_manager.h"
#include "app/services/purchases/lack_of_gold_flow.h"
#include "app/util/scene_object_instantiator.h"
#include "base/text.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/rooms/cabinet_entity.h"
#include "model/services/analytics_service.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/cabinet/department_lookup.h"

namespace wardwell {

void UIPopupBoost::Read(FieldReader& read) {
    read("adsButton", _adsButton)("goldButton", _goldButton)("closeButton", _closeButton);
    read("iconParent", _iconParent)("description", _description)("duration", _duration);
    read("departmentName", _departmentName)("departmentPicture", _departmentPicture);
}

// The cabinet in `content` must be set, as it is dereferenced throughout.
void UIPopupBoost::SetContent(const PopupBoostContent& content) {
    BindButtons(content);
    ShowDepartment(*content.Cabinet);

    // Both parts are in milliseconds: an effect of 90000 and a skill of 15000 give 105000, which
    // is then shortened for display.
    const auto duration = EffectDuration(content.Cabinet->Type()) +
                          _skills.GetSkill(_configManager.Constant().CabinetBoostDurationSkillID);
    _duration->SetText(_timeSpanShortener.Shorten(std::chrono::milliseconds(duration.ToInt64())) + " " +
                       _localization.GetText("uiLabelBoostTimeCount"));
}

void UIPopupBoost::BindButtons(const PopupBoostContent& content) {
    // An ad that ends after the popup is gone still earns the boost.
    const auto answer = [popup = Handle(this)](const std::function<void()>& callback) {
        // The callback runs first and may itself end the popup, so the handle is tested
        // afterwards.
        if (callback) callback();
        if (popup) popup->Close();
    };
    _closeButton->OnClick = [answer, reject = content.RejectCallback] { answer(reject); };
    _adsController = _adsControllers.Create(
        *_adsButton,
        [answer, boost = content.AdCallback](bool watched) {
            // An ad that was broken off does nothing, and the popup stays open for another answer.
            if (watched) answer(boost);
        },
        "popup_boost/" + ToLower(content.Cabinet->Config().CabinetTypeId), content.AdsFree);

    _goldButton->SetVisibility(!content.AdsFree);
    if (content.AdsFree) return;
    const auto& type = content.Cabinet->Type();
    const GoldPurchase purchase{type.TimeBoostPrice.MoneyId, type.TimeBoostPrice.Amount(), "speed_up_" + type.Title,
                                "UIPopupBoost"};
    // Purchase and callback are captured by value, because `content` may be gone by the time of
    // the press. If the payment is refused, the popup stays open.
    _priceController = _priceControllers.Create(*_goldButton, [this, answer, purchase, boost = content.GoldCallback] {
        if (_lackOfGold.CanPayOrProposePack(purchase)) answer(boost);
    });
    _priceController->SetData(&type.TimeBoostPrice);
}

void UIPopupBoost::ShowDepartment(const CabinetEntity& cabinet) {
    // The popup can be filled again for another cabinet, so the former icon goes first.
    _iconParent->DestroyChildren();
    _instantiator.Instantiate(cabinet.Type().TimeBoostWindowIconIdRef(), _iconParent.Get());
    _description->SetText(cabinet.Type().TimeBoostDescription());

    // The reception is told apart before the lookup, which would log an error for a room that no
    // construction lists.
    if (cabinet.Config().CabinetTypeId == _configManager.Constant().ReceptionCabinetTypeId) {
        ReportOpened("reception");
    } else if (const auto* construction = FindConstructionOf(_configManager, cabinet.Config())) {
        _departmentName->SetText(construction->Title());
        _departmentPicture->SetContent(construction->IconIdRef());
        ReportOpened(construction->AnalyticsKey);
    }
}

void UIPopupBoost::ReportOpened(const std::string& name) {
    _analytics.SendEvent("popup_offer", {{"popup_type", "boost"}, {"name", name}, {"action", "open"}});
}

// The first effect that carries the boost's skill decides, and later ones are not looked at. With
// no such effect, or one that does not expire, the result is 0. Otherwise a base of 60000 with an
// additive skill of 30000 gives 90000.
BigInteger UIPopupBoost::EffectDuration(const CabinetTypeConfig& type) const {
    for (const auto& effect : _configManager.EffectTable().Values()) {
        if (std::ranges::none_of(effect.Skills,
                                 [&](const auto& skill) { return skill.SkillId == type.TimeBoostSkillId; }))
            continue;
        const auto* expiry = effect.Behaviour.As<IEffectBehaviourExpireConfig>();
        if (!expiry) return 0;
        const auto* forRoom = expiry->As<EffectBehaviourExpireForRoomConfig>();
        if (!forRoom) return _skills.GetSkill(expiry->AdditiveSkillId) + expiry->Duration;
        const auto* roomType = forRoom->AssociatedRoomTypeRef();
        // A room effect takes its skill value for that room type; without a room type only the
        // base duration counts.
        return (roomType ? _skills.GetSkillForRoom(expiry->AdditiveSkillId, roomType) : 0) + expiry->Duration;
    }
    return 0;
}

} // namespace wardwell
