#pragma once

namespace wardwell {

class Container;

/// Binds the room container, the factories of its rooms other than the parking, and the rules about them.
void BindRooms(Container& container);
/// Binds the player's building and upgrading actions, and the facade of all actions.
void BindRoomActions(Container& container);

} // namespace wardwell
