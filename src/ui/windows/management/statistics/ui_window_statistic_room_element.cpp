/*
 * Shows one department's speed and earnings, with its caption, icon and best or worst mark.
 * `SetContent` stores the cabinet and sets the parts that stay fixed, while `Update` rewrites only
 * the figures that can change with the cabinet's state.
 */
#include "ui/windows/management/statistics/ui_window_statistic_room_element.h"

#include "app/services/formatting/money_shortener.h"
#include "config/places/construction_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/offers/offer_lib.h"
#include "model/rooms/cabinet_entity.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/windows/cabinet/department_lookup.h"
#include "ui/windows/management/rated_figure.h"
#include "ui/windows/management/statistics/hospital_figures.h"

namespace wardwell {

void UIWindowStatisticRoomElement::Read(FieldReader& read) {
    read("cabinetCaptionText", _cabinetCaptionText)("cabinetIcon", _cabinetIcon)("speedOfWorkText", _speedOfWorkText);
    read("procedureIncomePrice", _procedureIncomePrice)("incomePerMinutePrice", _incomePerMinutePrice);
    read("panelBest", _panelBest)("panelWorst", _panelWorst);
}

void UIWindowStatisticRoomElement::SetContent(std::shared_ptr<CabinetEntity> cabinetEntity,
                                              BestWorstStatus bestWorstStatus) {
    // The parameter is empty after the move, so everything below must use the field.
    _cabinetEntity = std::move(cabinetEntity);
    // Runs before the construction lookup, so the figures are filled in even when that lookup
    // finds nothing.
    Update();
    const auto* construction = FindConstructionOf(_configManager, _cabinetEntity->Config());
    // Without a construction the caption, the icon and both panels stay as they were.
    if (!construction) return;
    _cabinetCaptionText->SetText(construction->Title());
    _cabinetIcon->SetContent(construction->IconIdRef());
    // Both panels are set each time, so `None` hides both.
    _panelBest->SetActive(bestWorstStatus == BestWorstStatus::Best);
    _panelWorst->SetActive(bestWorstStatus == BestWorstStatus::Worst);
}

void UIWindowStatisticRoomElement::Update() {
    // There is nothing to show until `SetContent` has given a cabinet.
    if (!_cabinetEntity) return;
    const auto& cabinet = *_cabinetEntity;
    const auto& checker = _offerLib.CabinetCheckerForEarnCalculation();
    // Rounded for display only: 40 seconds of work is 1.5 a minute and shows as 2.
    const int speed = HospitalFigures::Round(HospitalFigures::TreatmentsPerMinute(cabinet, checker));
    _speedOfWorkText->SetText(PerMinute(speed, _localization));
    _procedureIncomePrice->SetContent(_moneyShortener.Shorten(checker.CalculateEarningByDeviceCount(cabinet)));
    _incomePerMinutePrice->SetContent(
        PerMinute(_moneyShortener.Shorten(checker.CalculateEarningPerMinute(cabinet)), _localization));
}

} // namespace wardwell
