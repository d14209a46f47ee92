#pragma once

namespace wardwell {

class ComponentRegistry;
class Container;

/// Binds the canvases, their fonts and pictures, and the input that reaches them.
void BindCanvas(Container& container);
/// Makes the canvas, its graphics, layouts, motions and controls known to templates.
void RegisterCanvasComponents(ComponentRegistry& registry);

} // namespace wardwell
