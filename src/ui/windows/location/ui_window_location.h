#pragma once

#include <memory>

#include "app/util/notification_listener.h"
#include "app/util/scene_object_instantiator.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class IConfigManager;
class LocationEntity;
class ScrollView;
class UIHeaderBlock;
class UISimpleButton;

/// The places that the hospital can move to, side by side. It closes when the hospital moves.
class UIWindowLocation final : public UIWindowBase {
public:
    UIWindowLocation(const IConfigManager& configManager, ISceneObjectInstantiator& instantiator,
                     INotificationListenerFactory& listeners, const LocationEntity& locationEntity)
        : _configManager(configManager),
          _instantiator(instantiator),
          _locationEntity(locationEntity),
          _locationListener(listeners.Create()) {}
    void Read(FieldReader& read) override;

    /// Starts at the first location that lies ahead.
    void SetContent();

private:
    void BeforeClose() override { _locationListener->Dispose(); }
    void OnDestroy() override { BeforeClose(); }
    void Update() override;

    /// Answers how many of the cards are of locations that the hospital has reached.
    int AddCards();
    int LastCard() const;
    int NearestCard() const;
    /// The scroll position that shows a card.
    float PositionOf(int card) const;
    void ScrollBy(int cards);

    const IConfigManager& _configManager;
    ISceneObjectInstantiator& _instantiator;
    const LocationEntity& _locationEntity;
    std::unique_ptr<NotificationListener> _locationListener;

    Handle<UIHeaderBlock> _header;
    Handle<UISimpleButton> _leftButton, _rightButton;
    Handle<ScrollView> _scrollView;
    TemplateRef _locationElementTemplate = nullptr, _comingSoonElementTemplate = nullptr;
    RoutineHandle _slide;
    /// The card that a running slide ends at.
    int _slideTarget = 0;
};

} // namespace wardwell
