#pragma once

#include "ui/windows/management/management_page.h"

namespace wardwell {

class IConfigManager;
class OfferLib;
class RoomContainer;

/// The hospital's figures, and then its departments from the best earner down, by the income that their cards show.
class UIStatisticsPage final : public UIManagementPage {
public:
    UIStatisticsPage(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                     const RoomContainer& rooms, const OfferLib& offerLib)
        : UIManagementPage(instantiator), _configManager(configManager), _rooms(rooms), _offerLib(offerLib) {}
    void Read(FieldReader& read) override;
    void Fill(const ManagementPageContext& context) override;

private:
    const IConfigManager& _configManager;
    const RoomContainer& _rooms;
    const OfferLib& _offerLib;
    TemplateRef _statisticBaseElementTemplate = nullptr, _statisticRoomElementTemplate = nullptr;
};

} // namespace wardwell
