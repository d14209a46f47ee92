/*
 * Compares rectangles and turns distances into scroll positions. ScrollToTarget brings the target
 * into the view's coordinates, and NormalizeScrollDistance divides by the range that the content
 * can travel.
 */
#include "ui/windows/management/buy_room/scroll_utils.h"

#include <algorithm>

#include "engine/canvas/rect.h"
#include "engine/controls/scroll_view.h"

namespace wardwell {

bool UIRectUtils::Overlaps(const Area& rect, const Area& other, RectPlacement& otherRectPlacement) {
    using enum RectPlacement;
    if (!rect.Overlap(other).Empty())
        otherRectPlacement = Center;
    else
        otherRectPlacement = other.Min.y > rect.Max.y ? Higher : other.Max.y < rect.Min.y ? Lower : Unknown;
    return otherRectPlacement == Center;
}

Area ScrollViewUtils::TransformBoundsTo(Rect* source, Rect& target) {
    return source ? source->AreaIn(target) : Area{};
}

float ScrollViewUtils::NormalizeScrollDistance(ScrollView& scrollView, int axis, float distance) {
    if (axis < 0 || axis > 1) throw IndexOutOfRangeError("A scroll view has two axes");
    Rect& view = Rect::Of(scrollView.Object());
    const Vec2 content = TransformBoundsTo(&Rect::Of(scrollView.Content()), view).Size();
    // Content of 1000 in a view of 400 can travel 600, so a distance of 150 gives 0.25. Content
    // that fits leaves no range to divide by.
    const float range = content[axis] - view.LocalArea().Size()[axis];
    return range > 0 ? distance / range : 0;
}

void ScrollViewUtils::ScrollToTarget(ScrollView& scrollView, Rect& target) {
    Rect& view = Rect::Of(scrollView.Object());
    const float targetHeight = TransformBoundsTo(&target, view).Center().y;
    // A target below the middle gives a positive step, which lowers the position; 1 is the top of
    // the list. The clamp stops at the list's ends.
    const float step = NormalizeScrollDistance(scrollView, 1, view.LocalArea().Center().y - targetHeight);
    scrollView.SetVerticalPosition(std::clamp(scrollView.VerticalPosition() - step, 0.f, 1.f));
}

} // namespace wardwell
