#pragma once

#include "ui/windows/management/management_page.h"

namespace wardwell {

class CabinetChecker;
class IConfigManager;
class RoomContainer;

/// The hospital's figures, and then its departments from the best earner down.
class UIStatisticsPage final : public UIManagementPage {
public:
    UIStatisticsPage(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                     const RoomContainer& rooms, const CabinetChecker& checker)
        : UIManagementPage(instantiator), _configManager(configManager), _rooms(rooms), _checker(checker) {}
    void Read(FieldReader& read) override;
    void Fill(const ManagementPageContext& context) override;

private:
    const IConfigManager& _configManager;
    const RoomContainer& _rooms;
    const CabinetChecker& _checker;
    TemplateRef _statisticBaseElementTemplate = nullptr, _statisticRoomElementTemplate = nullptr;
};

} // namespace wardwell
