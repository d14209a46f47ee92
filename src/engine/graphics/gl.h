#pragma once

// The one place that names the graphics API's header. Include it from sources only.
#include <GLES3/gl3.h>
