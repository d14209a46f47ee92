/*
 * Registers the components of the management window, its pages and the location windows with the
 * registry it is given. Each call ties a C++ type to a string name, and no call uses the result of
 * another, so the grouping is for the reader. ClientInstaller::InstallTo calls this last, with the
 * registry it resolves from the container.
 */
#include "startup/installers/interface/management_components.h"

#include "engine/templates/component_registry.h"
#include "ui/windows/location/location_elements.h"
#include "ui/windows/location/ui_popup_moving.h"
#include "ui/windows/location/ui_window_location.h"
#include "ui/windows/location/ui_window_moving_to_element.h"
#include "ui/windows/management/buy_room/ui_buy_room_page.h"
#include "ui/windows/management/illness/department_needs.h"
#include "ui/windows/management/illness/disease_list_elements.h"
#include "ui/windows/management/illness/ui_illness_page.h"
#include "ui/windows/management/illness/ui_research_list_element.h"
#include "ui/windows/management/management_hints.h"
#include "ui/windows/management/marketing/ui_marketing_page.h"
#include "ui/windows/management/marketing/ui_panel_reputation_element.h"
#include "ui/windows/management/marketing/ui_promoter_element.h"
#include "ui/windows/management/marketing/ui_promoter_panel.h"
#include "ui/windows/management/statistics/ui_statistics_page.h"
#include "ui/windows/management/statistics/ui_window_statistic_base_element.h"
#include "ui/windows/management/statistics/ui_window_statistic_room_element.h"
#include "ui/windows/management/ui_window_management.h"

namespace wardwell {

void RegisterManagementComponents(ComponentRegistry& components) {
    // The name is a literal beside the type and is not derived from it. Renaming the class leaves
    // the registered name unchanged, so the two have to be kept in step by hand.
    components.Add<UIWindowManagement>("UIWindowManagement");
    components.Add<UIWindowManagementHint>("UIWindowManagementHint");

    components.Add<UIBuyRoomPage>("UIBuyRoomPage");
    components.Add<UIWindowBuyRoomElement>("UIWindowBuyRoomElement");

    components.Add<UIStatisticsPage>("UIStatisticsPage");
    components.Add<UIWindowStatisticBaseElement>("UIWindowStatisticBaseElement");
    components.Add<UIWindowStatisticRoomElement>("UIWindowStatisticRoomElement");

    components.Add<UIIllnessPage>("UIIllnessPage");
    components.Add<UIResearchListElement>("UIResearchListElement");
    // A hint is a component of its own and needs its own entry; registering the element above does
    // not cover it. The same goes for UIPanelReputationElementHint.
    components.Add<UIResearchListElementHint>("UIResearchListElementHint");
    components.Add<UIDiseaseListElement>("UIDiseaseListElement");
    components.Add<UIDiseaseLockedListElement>("UIDiseaseLockedListElement");
    components.Add<UIDiseaseDepartmentElement>("UIDiseaseDepartmentElement");
    components.Add<UIBuildNeedListElement>("UIBuildNeedListElement");

    components.Add<UIMarketingPage>("UIMarketingPage");
    components.Add<UIPanelReputationElement>("UIPanelReputationElement");
    components.Add<UIPanelReputationElementHint>("UIPanelReputationElementHint");
    components.Add<UIPromoterPanel>("UIPromoterPanel");
    components.Add<UIPromoterElement>("UIPromoterElement");

    // From here on the types come from the location windows, not the management ones. They share
    // this function, so leaving it out of an installation would lose both sets.
    components.Add<UIWindowLocation>("UIWindowLocation");
    components.Add<UILocationElement>("UILocationElement");
    components.Add<UILocationCabinetElement>("UILocationCabinetElement");
    components.Add<UILocationSoonElement>("UILocationSoonElement");
    components.Add<UIWindowMovingToElement>("UIWindowMovingToElement");
    components.Add<UIPopupMoving>("UIPopupMoving");
}

} // namespace wardwell
