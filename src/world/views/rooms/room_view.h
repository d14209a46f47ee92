#pragma once

#include <memory>

#include "model/rooms/room_entity.h"
#include "world/views/abstract_entity_view.h"

namespace wardwell {

/// A component on the root of a room's template that is told its room.
class IRoomView {
public:
    virtual ~IRoomView() = default;

    /// Fails for a room of another kind than the view shows.
    virtual void Bind(const RoomPtr& room) = 0;
    /// Called before the object of a removed room is destroyed.
    virtual void Unbind() {}
};

/// The tappable view of one kind of room.
template <class Room>
class RoomView : public AbstractEntityView, public IRoomView {
public:
    using AbstractEntityView::AbstractEntityView;

    /// Null until it is bound.
    const std::shared_ptr<Room>& Entity() const { return _entity; }

    void Bind(const RoomPtr& room) final {
        _entity = std::dynamic_pointer_cast<Room>(room);
        InitWithEntity(Required(_entity, "The room of a room view"));
    }

    /// A view that only serves as a picture hears nothing.
    bool HearsPresses() const final { return _entity != nullptr; }

private:
    virtual void InitWithEntity(Room& room) = 0;

    std::shared_ptr<Room> _entity;
};

} // namespace wardwell
