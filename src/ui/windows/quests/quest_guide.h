#pragma once

#include <string_view>

namespace wardwell {

class CameraService;
class ConstructionChecker;
class RoomContainer;
class UIWindowBase;
class UIWindowsManager;
class UserEntity;
struct QuestConfig;

/// Takes the player to where a quest is done.
class QuestGuide {
public:
    QuestGuide(UIWindowsManager& windows, CameraService& camera, const UserEntity& user, const RoomContainer& rooms,
               const ConstructionChecker& constructions)
        : _windows(windows), _camera(camera), _user(user), _rooms(rooms), _constructions(constructions) {}

    /// Closes `from` on the way. It stays open when the quest leads nowhere.
    void GoTo(const QuestConfig& quest, UIWindowBase& from) const;

private:
    void GoToCabinet(std::string_view cabinetTypeId, UIWindowBase& from) const;
    void GoToRoom(std::string_view roomTypeId, UIWindowBase& from) const;
    void GoToManagement(std::string_view page, UIWindowBase& from) const;
    /// False when all is built.
    bool GoToConstruction() const;

    UIWindowsManager& _windows;
    CameraService& _camera;
    const UserEntity& _user;
    const RoomContainer& _rooms;
    const ConstructionChecker& _constructions;
};

} // namespace wardwell
