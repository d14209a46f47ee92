#pragma once

#include "world/commands/script_windows.h"
#include "world/views/abstract_entity_view.h"

namespace wardwell {

class ConstructionChecker;
class UIWindowsManager;
class UserEntity;

/// A spot in the world whose tap opens a page of the management window, or offers the next department.
class TriggerOpenManagementWindow final : public AbstractEntityView {
public:
    TriggerOpenManagementWindow(const CameraService& camera, const UserEntity& user, UIWindowsManager& windows,
                                const ConstructionChecker& constructionChecker)
        : AbstractEntityView(camera), _user(user), _windows(windows), _constructionChecker(constructionChecker) {}

    void Read(FieldReader& read) override;
    void OnEntityClicked() override;

private:
    const UserEntity& _user;
    UIWindowsManager& _windows;
    const ConstructionChecker& _constructionChecker;
    ManagementMode _mode = ManagementMode::DoNotChange;
};

} // namespace wardwell
