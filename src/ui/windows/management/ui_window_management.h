#pragma once

#include <vector>

#include "ui/framework/window_base.h"
#include "world/commands/script_windows.h"

namespace wardwell {

class IConfigManager;
class ILocalizationResolver;
class Label;
class RoomContainer;
class ScrollView;
class StaffContainer;
class UIManagementPage;
class UISimpleButton;
class UIStaff;
class UIWindowManagementHint;

/// The hospital's office: the director's card and a row of tabs above one scrolling page.
class UIWindowManagement final : public UIWindowBase {
public:
    UIWindowManagement(const IConfigManager& configManager, const ILocalizationResolver& localization,
                       const RoomContainer& rooms, const StaffContainer& staff)
        : _configManager(configManager), _localization(localization), _rooms(rooms), _staff(staff) {}
    void Read(FieldReader& read) override;
    bool ClosesOnBackKey() const override { return false; }

    ManagementMode CurrentMode() const { return _currentMode; }
    /// Switches the tabs; the page follows at the next `SetContent`.
    void ChangeMode(ManagementMode newMode);
    void SetContent(const BuildingEntity& buildingEntity, const LocationEntity& locationEntity);

private:
    /// A page, and where it has a tab, the button that leads to it and the image that marks it.
    struct Mode {
        ManagementMode Id = ManagementMode::DoNotChange;
        Handle<UIManagementPage> Page = {};
        Handle<UISimpleButton> Button = {};
        Handle<SceneObject> Tab = {};

        void Read(FieldReader& read);
    };

    void Awake() override;
    void Refill() { SetContent(*_currentBuildingEntity, *_currentLocationEntity); }
    void ShowDirector();
    void SetUpHint();
    UIManagementPage& CurrentPage() const;

    const IConfigManager& _configManager;
    const ILocalizationResolver& _localization;
    const RoomContainer& _rooms;
    const StaffContainer& _staff;

    Handle<UIStaff> _director;
    Handle<ScrollView> _scrollRect;
    Handle<Label> _pageCaption;
    Handle<UISimpleButton> _closeButton;
    Handle<UIWindowManagementHint> _hint;
    std::vector<Mode> _modes{{ManagementMode::BuyRoom},
                             {ManagementMode::Statistics},
                             {ManagementMode::Illness},
                             {ManagementMode::Marketing}};

    ManagementMode _currentMode = ManagementMode::Statistics;
    const BuildingEntity* _currentBuildingEntity = nullptr;
    const LocationEntity* _currentLocationEntity = nullptr;
};

} // namespace wardwell
