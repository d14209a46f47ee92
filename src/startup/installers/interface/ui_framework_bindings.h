#pragma once

namespace wardwell {

class Container;

/// The window manager, the general popups, and the elements that all windows are made of.
void BindUiFramework(Container& container);

} // namespace wardwell
