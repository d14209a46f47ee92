/*
 * Joins the arrivals figure, the marketing cabinet's level panel and the promoters in one card.
 * Following the cabinet and selling its levels is left to the base class, which calls back through
 * the overrides here. SetContent must come before the figure or the cabinet is shown.
 */
#pragma once

#include "ui/windows/management/cabinet_level_panel.h"
#include "ui/windows/management/rated_figure.h"

namespace wardwell {

class IconElement;
class ISkillResolver;
class UIPromoterPanel;
struct BuildingConfig;

/// How many patients the hospital's name brings, the marketing levels that raise it, and the promoters.
class UIPanelReputationElement final : public CabinetLevelPanel {
public:
    UIPanelReputationElement(const RoomContainer& rooms, const CabinetChecker& checker, ICommandHandler& commandHandler,
                             ButtonPriceController::IFactory& priceControllers, INotificationListenerFactory& listeners,
                             const IConfigManager& configManager, const ISkillResolver& skills,
                             const ILocalizationResolver& localization)
        : CabinetLevelPanel(rooms, checker, commandHandler, priceControllers, listeners),
          _configManager(configManager),
          _skills(skills),
          _localization(localization) {}
    void Read(FieldReader& read) override;

    /// Fails without a marketing cabinet.
    void SetContent(const BuildingConfig& building);

private:
    // Refreshes only the arrivals, since the skill can change without a change of level. The rest
    // waits for Show.
    void Update() override { ShowArrivals(); }
    void Show(bool capped) override;
    void OnReplaced(const NotificationRoomReplaced& replaced) override;
    void ShowArrivals() const;

    // Held by reference, so all three must outlive the card.
    const IConfigManager& _configManager;
    const ISkillResolver& _skills;
    const ILocalizationResolver& _localization;

    // Held by value and unusable for rating until SetContent has called its Setup.
    RatedFigure _totalSkillAmount;
    Handle<IconElement> _marketingCabinetDeviceIcon;
    Handle<Label> _currentAndMaxLevel, _nextBonus, _description;
    Handle<SceneObject> _experienceObject;
    Handle<UIPromoterPanel> _promoterPanel;
};

} // namespace wardwell
