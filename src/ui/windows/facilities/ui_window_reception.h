/*
 * Declares the reception window, which holds a reception, a listener on it and two pools of
 * blocks. SetContent stores the reception and starts the listening, and each change leads to a
 * Sync that hands the blocks out anew.
 */
#pragma once

#include <memory>

#include "app/util/component_object_pool.h"
#include "app/util/notification_listener.h"
#include "engine/templates/template_library.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class IConfigManager;
class ILocalizationResolver;
class ISceneObjectInstantiator;
class ReceptionEntity;
class RoomContainer;
class UINurseBlock;
class UINurseBuyBlock;
class UISimpleButton;

/// Lists the reception's desks in buying order: staffed, for sale, and locked.
class UIWindowReception final : public UIWindowBase {
public:
    UIWindowReception(const RoomContainer& rooms, ISceneObjectInstantiator& instantiator,
                      const IConfigManager& configManager, const ILocalizationResolver& localization,
                      INotificationListenerFactory& listenerFactory);

    void Read(FieldReader& read) override;
    void SetContent(std::shared_ptr<ReceptionEntity> reception);

private:
    // The listener's callback captures the window, so it must not outlast it.
    void OnDestroy() override { _listener.reset(); }
    // Needs the reception and the templates to be set, and can be repeated freely since it begins
    // by releasing the blocks.
    void Sync();

    const RoomContainer& _rooms;
    const IConfigManager& _configManager;
    const ILocalizationResolver& _localization;
    INotificationListenerFactory& _listenerFactory;

    Handle<UISimpleButton> _backButton;
    Handle<SceneObject> _content;
    TemplateRef _nurseBlockTemplate = nullptr, _buyBlockTemplate = nullptr;

    // Separate pools, because a desk that gains a nurse needs a different component, not another
    // state of the same one.
    ComponentObjectPool<UINurseBlock> _nurseBlocks;
    ComponentObjectPool<UINurseBuyBlock> _buyBlocks;
    std::shared_ptr<ReceptionEntity> _reception;
    std::unique_ptr<NotificationListener> _listener;
};

} // namespace wardwell
