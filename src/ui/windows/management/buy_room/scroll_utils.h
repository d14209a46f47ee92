#pragma once

#include "engine/painting/area.h"

namespace wardwell {

class Rect;
class ScrollView;

/// Where one rectangle lies from another.
struct UIRectUtils {
    /// `Unknown` is side by side, or edge to edge.
    enum class RectPlacement { Center, Lower, Higher, Unknown };

    static bool Overlaps(const Area& rect, const Area& other, RectPlacement& otherRectPlacement);
};

/// Scrolling to something in a list.
struct ScrollViewUtils {
    /// The bounds of `source` in the coordinates of `target`; empty without a source.
    static Area TransformBoundsTo(Rect* source, Rect& target);
    /// A distance along X (0) or Y (1) as a share of how far the view scrolls that way; 0 when it does not.
    static float NormalizeScrollDistance(ScrollView& scrollView, int axis, float distance);
    /// Brings the target as near to the middle of the view as the list's ends allow.
    static void ScrollToTarget(ScrollView& scrollView, Rect& target);
};

} // namespace wardwell
