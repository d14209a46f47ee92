/*
 * Fills the page with one card for the whole hospital, followed by one card for each listed
 * cabinet. The order and the best and worst marks are settled during `Fill` and stay as they are
 * until the next one, even if earnings change meanwhile.
 */
#include "ui/windows/management/statistics/ui_statistics_page.h"

#include <algorithm>

#include "engine/templates/template_fields.h"
#include "model/offers/offer_lib.h"
#include "ui/windows/cabinet/department_lookup.h"
#include "ui/windows/management/statistics/ui_window_statistic_base_element.h"
#include "ui/windows/management/statistics/ui_window_statistic_room_element.h"

namespace wardwell {

void UIStatisticsPage::Read(FieldReader& read) {
    read("statisticBaseElementTemplate", _statisticBaseElementTemplate);
    read("statisticRoomElementTemplate", _statisticRoomElementTemplate);
}

void UIStatisticsPage::Fill(const ManagementPageContext& context) {
    AddCard<UIWindowStatisticBaseElement>(_statisticBaseElementTemplate, context)
        .SetContent(context.Building, context.Location);

    auto cabinets = ListedCabinets(_configManager, _rooms);
    const auto& shown = _offerLib.CabinetCheckerForEarnCalculation();
    // Being stable, the sort leaves cabinets with equal earnings in their listed order.
    std::ranges::stable_sort(cabinets, std::greater(),
                             [&shown](const auto& cabinet) { return shown.CalculateEarningPerMinute(*cabinet); });
    for (const auto& cabinet : cabinets) {
        using enum UIWindowStatisticRoomElement::BestWorstStatus;
        // The front is tested first, so a lone cabinet is marked best and not worst; of three, the
        // middle one gets no mark.
        const auto status = cabinet == cabinets.front() ? Best : cabinet == cabinets.back() ? Worst : None;
        AddCard<UIWindowStatisticRoomElement>(_statisticRoomElementTemplate, context).SetContent(cabinet, status);
    }
}

} // namespace wardwell
