/*
 * Shares one drag between nested scroll views, and slides a scroll view to its top on a click. The
 * direction is judged once, when the drag begins, and the choice holds until the drag ends, so one
 * side gets the begin, the moves and the end.
 */
#include "ui/elements/scrolling/nested_scrolling.h"

#include "engine/controls/button.h"
#include "engine/templates/template_fields.h"
#include "engine/tweens/tween.h"
#include "ui/elements/scrolling/swipe_view.h"

namespace wardwell {

void ScrollViewWithParents::OnPotentialDrag(const Pointer& pointer) {
    // The direction is still unknown here, so both the parents and this view prepare for the drag.
    TellParents(&IDragHandler::OnPotentialDrag, pointer);
    ScrollView::OnPotentialDrag(pointer);
}

void ScrollViewWithParents::OnBeginDrag(const Pointer& pointer) {
    const Vec2 moved = glm::abs(pointer.Delta);
    // A vertical list with a delta of (8, 3) hands the drag to its parents; with (3, 8), or a tie,
    // it scrolls itself.
    _routeToParents = (!Horizontal && moved.x > moved.y) || (!Vertical && moved.y > moved.x);
    if (_routeToParents)
        TellParents(&IDragHandler::OnBeginDrag, pointer);
    else
        ScrollView::OnBeginDrag(pointer);
}

void ScrollViewWithParents::OnDrag(const Pointer& pointer) {
    if (_routeToParents)
        TellParents(&IDragHandler::OnDrag, pointer);
    else
        ScrollView::OnDrag(pointer);
}

void ScrollViewWithParents::OnEndDrag(const Pointer& pointer) {
    // Clears the choice while reading it, so the next drag starts afresh.
    if (std::exchange(_routeToParents, false))
        TellParents(&IDragHandler::OnEndDrag, pointer);
    else
        ScrollView::OnEndDrag(pointer);
}

void ScrollViewWithParents::TellParents(void (IDragHandler::*callback)(const Pointer&), const Pointer& pointer) const {
    const Component *swipeView = nullptr, *scrollView = nullptr;
    // Climbs until it has one view of each kind or runs out of parents; either may stay null and
    // is then skipped.
    for (SceneObject* parent = Object().Parent(); parent && !(swipeView && scrollView); parent = parent->Parent()) {
        if (const auto* found = parent->Get<ScrollView>()) scrollView = found;
        if (const auto* found = parent->Get<UISwipeView>()) swipeView = found;
    }
    for (const Component* view : {swipeView, scrollView}) {
        if (!view) continue;
        for (auto* handler : view->Object().GetAll<IDragHandler>()) (handler->*callback)(pointer);
    }
}

void UIScrollTopButtonController::Read(FieldReader& read) {
    read("scrollView", _scrollView);
}

void UIScrollTopButtonController::Awake() {
    _clicked = Object().Require<Button>().Clicked.Subscribe([this] { ScrollToTop(); });
}

void UIScrollTopButtonController::ScrollToTop() {
    ScrollView& view = *_scrollView;
    // Leftover movement would pull against the tween.
    view.StopMovement();
    // A vertical position of 1 is the top.
    Tween{.From = view.VerticalPosition(),
          .To = 1,
          .Duration = .3f,
          .Apply = [&view](float position) { view.SetVerticalPosition(position); }}
        .Play(view);
}

} // namespace wardwell
