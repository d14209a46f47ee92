#pragma once

#include <functional>
#include <optional>

#include "ui/windows/location/move_card.h"

namespace wardwell {

class ConstructionsAvailabilityService;

/// The move at the end of the construction list, which opens once nothing is left to build.
class UIWindowMovingToElement final : public MoveCard {
public:
    UIWindowMovingToElement(ButtonPriceController::IFactory& priceControllers, const LocationEntity& locationEntity,
                            ICommandHandler& commandHandler, const ConstructionsAvailabilityService& constructions)
        : MoveCard(priceControllers, locationEntity, commandHandler), _constructions(constructions) {}
    void Read(FieldReader& read) override;

    void SetContent(const LocationConfig& locationConfig, std::function<void()> closeCallback);

private:
    void ShowDistance(Distance distance) override { ShowState(distance); }
    bool AllowsMove() const override;
    void OnMoveToLocationClick() override;
    /// A location that is only announced is at no distance.
    void ShowState(std::optional<Distance> distance) const;

    const ConstructionsAvailabilityService& _constructions;
    Handle<SceneObject> _backgroundNormal, _backgroundLocked, _backgroundComplete;
    Handle<SceneObject> _completeObject, _lockedObject, _whiteNamesObject, _comingSoonObject, _buildFirstObject;
    std::function<void()> _closeCallback;
};

} // namespace wardwell
