/*
 * Fills the marketing page with a single card, the reputation panel, which is made from its
 * template and given the building of the context.
 */
#include "ui/windows/management/marketing/ui_marketing_page.h"

#include "engine/templates/template_fields.h"
#include "ui/windows/management/marketing/ui_panel_reputation_element.h"

namespace wardwell {

void UIMarketingPage::Read(FieldReader& read) {
    read("uiPanelReputationElement", _uiPanelReputationElement);
}

void UIMarketingPage::Fill(const ManagementPageContext& context) {
    AddCard<UIPanelReputationElement>(_uiPanelReputationElement, context).SetContent(context.Building);
}

} // namespace wardwell
