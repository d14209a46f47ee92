/*
 * Shows the research cabinet and the illnesses of a location as cards and asks for a refill when
 * either the cabinet or the set of rooms changes. Fill starts the two listeners and OnDisable
 * stops them, so listening lasts only while the page is active.
 */
#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "ui/windows/management/management_page.h"

namespace wardwell {

class IConfigManager;
class IllnessHelper;
class RoomContainer;

/// The research cabinet and the illnesses of the location, kept in step with the rooms.
class UIIllnessPage final : public UIManagementPage {
public:
    UIIllnessPage(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                  const RoomContainer& rooms, const IllnessHelper& illnessHelper,
                  INotificationListenerFactory& listeners)
        : UIManagementPage(instantiator),
          _configManager(configManager),
          _rooms(rooms),
          _illnessHelper(illnessHelper),
          _researchCabinetListener(listeners.Create()),
          _roomContainerListener(listeners.Create()) {}
    void Read(FieldReader& read) override;
    void Fill(const ManagementPageContext& context) override;

private:
    void OnDisable() override;

    // Held by reference, so these three must outlive the page.
    const IConfigManager& _configManager;
    const RoomContainer& _rooms;
    const IllnessHelper& _illnessHelper;
    // Created once with the page and started anew by each Fill. The first stays idle when there is
    // no research cabinet.
    std::unique_ptr<NotificationListener> _researchCabinetListener, _roomContainerListener;
    TemplateRef _researchListElementTemplate = nullptr;
    TemplateRef _diseaseListElementTemplate = nullptr, _diseaseLockedListElementTemplate = nullptr;
};

} // namespace wardwell
