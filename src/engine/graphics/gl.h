#pragma once

// The one place that names the graphics API's header. Include it from sources only. The context is of version 3.0 at
// least; what later versions add is used only where the context is asked first (`RenderTarget::CanCopySamples`).
#include <GLES3/gl32.h>
