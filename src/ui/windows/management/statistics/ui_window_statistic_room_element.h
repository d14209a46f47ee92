/*
 * Declares the card for one department, which holds its cabinet and refreshes the figures from it
 * in `Update`. The best or worst status is used in `SetContent` and not stored, so a refresh never
 * moves the mark.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace wardwell {

class CabinetEntity;
class IConfigManager;
class IconElement;
class ILocalizationResolver;
class Label;
class MoneyShortener;
class OfferLib;
class UIPriceObject;

/// The live figures of one department.
class UIWindowStatisticRoomElement final : public Component {
public:
    // The caller decides the status, since one card can't compare itself with the others.
    enum class BestWorstStatus { None, Best, Worst };

    UIWindowStatisticRoomElement(const ILocalizationResolver& localization, const OfferLib& offerLib,
                                 const IConfigManager& configManager, const MoneyShortener& moneyShortener)
        : _localization(localization),
          _offerLib(offerLib),
          _configManager(configManager),
          _moneyShortener(moneyShortener) {}
    void Read(FieldReader& read) override;

    void SetContent(std::shared_ptr<CabinetEntity> cabinetEntity, BestWorstStatus bestWorstStatus);

private:
    void Update() override;

    const ILocalizationResolver& _localization;
    const OfferLib& _offerLib;
    const IConfigManager& _configManager;
    const MoneyShortener& _moneyShortener;

    Handle<Label> _cabinetCaptionText, _speedOfWorkText;
    Handle<IconElement> _cabinetIcon;
    Handle<UIPriceObject> _procedureIncomePrice, _incomePerMinutePrice;
    Handle<SceneObject> _panelBest, _panelWorst;
    // Null until `SetContent`; afterwards it shares ownership, so the cabinet outlives its removal
    // elsewhere while the card holds it.
    std::shared_ptr<CabinetEntity> _cabinetEntity;
};

} // namespace wardwell
