#pragma once

namespace wardwell {

class Container;

/// Units, their behaviours and the parking.
void BindUnits(Container& container);
void BindQuests(Container& container);
/// The commands that bear units. The command table must be bound already.
void BindSpawning(Container& container);

} // namespace wardwell
