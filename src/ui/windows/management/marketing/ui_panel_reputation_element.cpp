/*
 * Shows how many patients arrive per minute, along with the level, next bonus and description of
 * the marketing cabinet. SetContent prepares the arrivals figure, follows the cabinet and fills
 * the promoter panel. Show writes everything that depends on the cabinet's config, while the
 * arrivals come from a skill and are also refreshed by Update.
 */
#include "ui/windows/management/marketing/ui_panel_reputation_element.h"

#include "config/assets/localization_configs.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/places/location_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/util/first.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/management/marketing/ui_promoter_panel.h"

namespace wardwell {

void UIPanelReputationElement::Read(FieldReader& read) {
    CabinetLevelPanel::Read(read);
    read("totalSkillAmount", _totalSkillAmount)("marketingCabinetDeviceIcon", _marketingCabinetDeviceIcon);
    read("currentAndMaxLevel", _currentAndMaxLevel)("nextBonus", _nextBonus)("description", _description);
    read("experienceObject", _experienceObject)("promoterPanel", _promoterPanel);
}

void UIPanelReputationElement::SetContent(const BuildingConfig& building) {
    // The figure must have its thresholds before ShowArrivals first passes it a value.
    _totalSkillAmount.Setup(building.SpawnPhaseHappinessThresholdIdRef());
    Follow(_rooms.TryFindCabinetByCabinetType(_configManager.Constant().MarketingCabinetTypeId));
    _promoterPanel->SetContent();
}

void UIPanelReputationElement::Show(bool capped) {
    const auto& config = Cabinet().Config();
    // With no resource id, the icon keeps the picture it already has.
    if (!config.UiDeviceResourceId.empty()) _marketingCabinetDeviceIcon->SetContent(config.UiDeviceResourceIdRef());
    ShowArrivals();

    const auto* marketing = config.GetFirstComponent<CabinetComponentViewMarketingConfig>();
    // The bonus is hidden on the last tier. Its text is set regardless, with 0 when the cabinet
    // has no marketing component.
    _nextBonus->Object().SetActive(!config.NextCabinetId.empty());
    _nextBonus->SetText(PerMinute(marketing ? marketing->NextCabinetDeltaProfit : 0, _localization));

    const auto* description = First<CabinetComponentDescriptionConfig>(config.Components());
    _description->Object().SetActive(description != nullptr);
    if (description)
        _description->SetText(Required(description->LocalizationIdRef(), "A cabinet's description").Text());

    // The maximum is counted within the tier: a MinLevel of 10 and a MaxLevel of 25 at level 4
    // give "4/15".
    _currentAndMaxLevel->SetText(Format("{0}/{1}", Cabinet().Level(), config.MaxLevel - config.MinLevel));
    _experienceObject->SetActive(!capped);
}

// Stricter than the research card: a replacement of any other room throws here instead of being
// ignored, and so does a missing successor.
void UIPanelReputationElement::OnReplaced(const NotificationRoomReplaced& replaced) {
    auto successor = SuccessorIn(replaced);
    if (replaced.OldInstanceId != Cabinet().InstanceId() || !successor) throw Error("Logic error");
    Follow(std::move(successor));
}

void UIPanelReputationElement::ShowArrivals() const {
    // One whole number feeds both the text and the rating, so the two cannot disagree by a
    // fraction.
    const auto arrivals = _skills.GetSkill(_configManager.Constant().SpawnPhaseSkillId).ToInt64();
    _totalSkillAmount.Show(PerMinute(arrivals, _localization), static_cast<float>(arrivals));
}

} // namespace wardwell
