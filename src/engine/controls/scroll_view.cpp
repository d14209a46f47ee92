/*
 * Scrolls by writing the content's local position, which is itself the record of how far it has
 * travelled. Arrange measures the content and sets `_range`, the limit that dragging, wheel and
 * coasting go by. A drag places the content directly and Update measures its speed meanwhile;
 * after the release, Update lets that speed run out and pulls any overshoot back. The wheel merely
 * sets a speed.
 */
#include "engine/controls/scroll_view.h"

#include "engine/canvas/rect.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

// Rates of exponential decay, per second.
constexpr float CoastingDrag = 3.5f, OvershootDrag = 35, SpringBack = 14, VelocitySmoothing = 25;
constexpr float LongestStretch = 300;
/// Travel runs right and down the content, so the content itself moves left and up.
const Vec2 TravelToOffset(-1, 1);

} // namespace

void ScrollView::Read(FieldReader& read) {
    read("content", _content)("horizontal", Horizontal);
    Vertical = !Horizontal;
    read("vertical", Vertical);
}

SceneObject* ScrollView::FindContent() const {
    return _content || Object().Children().empty() ? _content.Get() : Object().Children().front().get();
}

SceneObject& ScrollView::Content() const {
    return Required(FindContent(), "content of a scroll view");
}

Vec2 ScrollView::Travel() const {
    const SceneObject* content = FindContent();
    return content ? Vec2(content->LocalPosition()) * TravelToOffset : Vec2(0);
}

void ScrollView::SetTravel(Vec2 travel) {
    if (travel != Travel() && FindContent()) Content().SetLocalPosition({travel * TravelToOffset, 0});
}

float ScrollView::VerticalPosition() {
    return 1 - ShareTravelled(1);
}
void ScrollView::SetVerticalPosition(float position) {
    SetShareTravelled(1, 1 - position);
}
float ScrollView::HorizontalPosition() {
    return ShareTravelled(0);
}
void ScrollView::SetHorizontalPosition(float position) {
    SetShareTravelled(0, position);
}

float ScrollView::ShareTravelled(int axis) {
    // Brings `_range` up to date, in case the content has changed since the last frame.
    GetRect().LayOutNow();
    return _range[axis] > 0 ? Travel()[axis] / _range[axis] : 0;
}

void ScrollView::SetShareTravelled(int axis, float share) {
    GetRect().LayOutNow();
    Vec2 travel = Travel();
    // With a range of 400, a vertical position of .25 arrives as a share of .75 and gives a travel
    // of 300. Content that fits, or a share that is not finite, goes to the start.
    travel[axis] = _range[axis] > 0 && std::isfinite(share) ? share * _range[axis] : 0;
    SetTravel(travel);
    StopMovement();
}

void ScrollView::OnPotentialDrag(const Pointer&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const Pointer&) {
    _dragging = true;
    // Without a fresh `_lastTravel` the first measured speed would include all movement since the
    // previous drag.
    _pulledTo = _lastTravel = Travel();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_dragging) return;
    const Vec2 moved = GetRect().GetPen().ToScreen.Inverse().Direction(pointer.Delta);
    _pulledTo += moved * TravelToOffset * Vec2(Horizontal, Vertical);
    // Past an end the content follows at half the pull, and ever less: 200 units too far are
    // halved to 100, then shown as 100 / (1 + 100 / 300) = 75. The result stays below
    // LongestStretch. `_pulledTo` keeps the full pull, so moving the finger back retraces the same
    // path.
    const Vec2 within = glm::clamp(_pulledTo, Vec2(0), glm::max(_range, 0.f)), beyond = (_pulledTo - within) / 2.f;
    SetTravel(within + beyond / (1.f + glm::abs(beyond) / LongestStretch));
}

void ScrollView::OnEndDrag(const Pointer&) {
    _dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    const int axis = Vertical ? 1 : 0;
    if (_range[axis] <= 0) return false;
    // Just the speed that coasts to the wanted place, which lies within the ends.
    const float travel = Travel()[axis];
    // A speed v that decays at rate CoastingDrag covers v / CoastingDrag in all. Counting what is
    // still to be coasted lets quick notches add up. From rest at 100, a notch of -1 aims at 360
    // and needs a speed of 260 * 3.5 = 910.
    const float goal = travel + _velocity[axis] / CoastingDrag - notches * UnitsPerNotch;
    _velocity[axis] = (std::clamp(goal, 0.f, _range[axis]) - travel) * CoastingDrag;
    return true;
}

void ScrollView::Update() {
    const float delta = Time().UnscaledDelta;
    // The time step is a divisor below, and before the first layout there are no ends to clamp to.
    if (delta <= 0 || _range.x < 0) return;
    const auto decayed = [delta](float rate) { return std::exp(-rate * delta); };
    Vec2 travel = Travel();
    if (_dragging) {
        // At 60 frames a second the old speed keeps a weight of about .66, which evens out jerky
        // input. A finger that rests before it lifts lets the speed fade, so the content does not
        // shoot off.
        _velocity =
            glm::mix((travel - std::exchange(_lastTravel, travel)) / delta, _velocity, decayed(VelocitySmoothing));
        return;
    }
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float within = std::clamp(travel[axis], 0.f, _range[axis]);
        const float beyond = (travel[axis] - within) * decayed(SpringBack);
        const float drag = travel[axis] == within ? CoastingDrag : OvershootDrag;
        // The exact distance that a decaying speed covers in this step, rather than speed times
        // time, so coasting ends at nearly the same place at any frame rate.
        const float coasted = _velocity[axis] * (1 - decayed(drag)) / drag;
        travel[axis] = within + (std::abs(beyond) < .5f ? 0 : beyond) + coasted;
        travel[axis] = std::clamp(travel[axis], -LongestStretch, _range[axis] + LongestStretch);
        // Exponential decay never reaches zero, so a speed below 10 units per second is cut off,
        // as is an overshoot below half a unit above.
        _velocity[axis] = std::abs(_velocity[axis]) < 10 ? 0 : _velocity[axis] * decayed(drag);
    }
    SetTravel(travel);
}

float ScrollView::NaturalWidth(Rect& rect) {
    for (Rect* child : rect.Flow())
        if (&child->Object() == FindContent()) return child->OuterWidth();
    return 0;
}

// The content's width is settled first, as its height may depend on it; the -1 says that the
// height on offer is unknown.
float ScrollView::NaturalHeight(Rect& rect, float innerWidth) {
    for (Rect* child : rect.Flow())
        if (&child->Object() == FindContent())
            return child->OuterHeight(Horizontal ? child->OuterWidth(innerWidth) : innerWidth, {innerWidth, -1});
    return 0;
}

void ScrollView::Arrange(Rect& rect, const Area& inside) {
    rect.Clips = true;
    const Vec2 view = inside.Size();
    for (Rect* child : rect.Flow()) {
        if (&child->Object() != FindContent()) {
            child->PlaceIn(inside, view);
            continue;
        }
        Vec2 size = view;
        if (Horizontal) size.x = child->OuterWidth(view.x);
        if (Vertical) size.y = child->OuterHeight(size.x, view);
        // Placing it at the top left makes a local position of zero the start of the content.
        child->PlaceIn(inside.Place(size, {0, 1}), view);

        // When the content has shrunk there is nothing to spring back from: the view is simply at its new end.
        const Vec2 range = glm::max(size - view, 0.f);
        // If the range falls from 800 to 300 at a travel of 500, the travel becomes 300 at once.
        // During a drag it is left alone, since OnDrag clamps to the new range itself.
        if (std::exchange(_range, range) != range && !_dragging) SetTravel(glm::min(Travel(), range));
    }
}

} // namespace wardwell
