#pragma once

namespace wardwell {

class Container;

/// Binds the command language with its headless vocabulary, the shop, and the player actions that build nothing.
void BindCommands(Container& container);

} // namespace wardwell
