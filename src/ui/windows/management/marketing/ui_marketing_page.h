#pragma once

#include "ui/windows/management/management_page.h"

namespace wardwell {

/// The page of the reputation panel.
class UIMarketingPage final : public UIManagementPage {
public:
    using UIManagementPage::UIManagementPage;
    void Read(FieldReader& read) override;
    void Fill(const ManagementPageContext& context) override;

private:
    TemplateRef _uiPanelReputationElement = nullptr;
};

} // namespace wardwell
