#pragma once

#include <functional>
#include <memory>

#include "ui/windows/staff/abstract_ui_staff.h"

namespace wardwell {

class Animator;
class CabinetEntity;
class ICommandHandler;
class UISimpleButton;
class UIWindowsManager;

/// The card of a hired doctor or director, whose buttons put them in charge or open the list of the others.
class UIStaff final : public AbstractUIStaff {
public:
    UIStaff(ISceneObjectInstantiator& instantiator, const SpriteManager& spriteManager,
            const TimeSpanShortener& timeSpanShortener, ICommandHandler& commandHandler,
            UIWindowsManager& windowsManager)
        : AbstractUIStaff(instantiator, spriteManager, timeSpanShortener),
          _commandHandler(commandHandler),
          _windowsManager(windowsManager) {}

    void Read(FieldReader& read) override;

    /// Without a cabinet the post is the director's. `refreshContent` runs when someone has taken the post, for as
    /// long as this card exists.
    void SetContent(const wardwell::StaffConfig* staffConfig, std::shared_ptr<CabinetEntity> targetCabinetEntity,
                    std::function<void()> refreshContent, Options options = {});
    void ForceState(bool isOpenState, bool showChangeStateButtons, bool showSetStaffButton);

private:
    void Awake() override;
    void ButtonShowChangeInterfaceClicked();
    void ButtonSetStaffClicked();

    ICommandHandler& _commandHandler;
    UIWindowsManager& _windowsManager;
    Handle<UISimpleButton> _buttonShowChangeInterface, _buttonSetStaff;
    Handle<Animator> _animator;
    Handle<SceneObject> _openState, _closedState, _buttonChangeStateOpenObject, _buttonChangeStateCloseObject;
    std::function<void()> _refreshAction;
    std::shared_ptr<CabinetEntity> _targetCabinetEntity;
};

} // namespace wardwell
