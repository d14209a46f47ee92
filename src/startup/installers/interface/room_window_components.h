#pragma once

namespace wardwell {

class ComponentRegistry;

/// The windows that a room opens, and those that build or boost one.
void RegisterRoomWindows(ComponentRegistry& components);
/// The staff list and the staff cards.
void RegisterStaffWindows(ComponentRegistry& components);

} // namespace wardwell
