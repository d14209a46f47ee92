/*
 * Connects the canvas to the rest of the engine in two steps. The engine first binds the shared
 * canvas services while it sets up its container, and later registers the canvas components, once
 * the registry can be resolved.
 */
#include "engine/runtime/canvas_components.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/picture.h"
#include "engine/canvas/rect.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/fonts/font.h"
#include "engine/input/input.h"
#include "engine/pictures/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/tweens/motions.h"
#include "platform/display.h"
#include "platform/resources.h"

namespace wardwell {

void BindCanvas(Container& container) {
    // The sprite library is constructed from the platform's resources, so those must be bound
    // before it is resolved.
    container.BindEach<FontLibrary, SpriteLibrary, CanvasSystem, Input>();
}

// The first string is the name that templates use for the component, so renaming one here affects
// the templates that mention it. The second, where there is one, names a field of that component,
// such as the picture's `sprite`.
void RegisterCanvasComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas", "order");
    registry.Add<Rect>("Rect", "size");
    registry.Add<Row>("Row", "gap");
    registry.Add<Column>("Column", "gap");
    registry.Add<Grid>("Grid", "columns");

    registry.Add<Panel>("Panel", "color");
    registry.Add<Picture>("Picture", "sprite");
    registry.Add<Label>("Label", "text");
    registry.Add<Appear>("Appear", "way");
    registry.Add<Sway>("Sway");

    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle", "mark");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<Slider>("Slider", "fill");
    registry.Add<ScrollView>("ScrollView", "content");
    registry.Add<RecyclingList>("RecyclingList", "content");
}

} // namespace wardwell
