/*
 * Declares the block that UIWindowReception uses for a desk without a cabinet. The window calls
 * either SetContent or SetLockedContent after taking a block from its pool, and either may follow
 * the other.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class AudioManager;
class ICommandHandler;
class Label;
class ReceptionChecker;
class ReceptionEntity;
class UINurseBuyBlockHint;

/// An empty nurse desk: for sale, or locked until the one before it is bought.
class UINurseBuyBlock final : public Component {
public:
    UINurseBuyBlock(const ReceptionChecker& checker, ButtonPriceController::IFactory& priceControllers,
                    ICommandHandler& commandHandler, AudioManager& audioManager)
        : _checker(checker),
          _priceControllers(priceControllers),
          _commandHandler(commandHandler),
          _audioManager(audioManager) {}

    void Read(FieldReader& read) override;
    // Puts the desk at this index on sale. The window calls it when the desk is first in the list
    // or the one before it is staffed.
    void SetContent(const ReceptionEntity& receptionEntity, int index);
    void SetLockedContent(std::string_view reason);

private:
    // The controller holds a callback that captures this block, so it is dropped when the block is
    // destroyed.
    void OnDestroy() override { _priceController.reset(); }
    void SetLocked(bool locked);

    const ReceptionChecker& _checker;
    ButtonPriceController::IFactory& _priceControllers;
    ICommandHandler& _commandHandler;
    AudioManager& _audioManager;

    Handle<UIButtonPrice> _buyButton;
    Handle<SceneObject> _whiteBackground, _greyBackground, _lockIcon;
    Handle<Label> _lockedReason;
    Handle<UINurseBuyBlockHint> _hint;
    // Empty until the first SetContent, and replaced by each later one.
    std::unique_ptr<ButtonPriceController> _priceController;
};

} // namespace wardwell
