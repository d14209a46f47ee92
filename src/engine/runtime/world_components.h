#pragma once

namespace wardwell {

class ComponentRegistry;
class Container;

/// Binds the services behind the three-dimensional world.
void BindWorld(Container& container);
void RegisterWorldComponents(ComponentRegistry& registry);

} // namespace wardwell
