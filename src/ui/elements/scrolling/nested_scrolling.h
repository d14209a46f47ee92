#pragma once

#include <vector>

#include "base/event.h"
#include "engine/controls/scroll_view.h"

namespace wardwell {

/// A scroll view that leaves drags across its own direction to the swipe view and the scroll view around it.
class ScrollViewWithParents final : public ScrollView {
public:
    void OnPotentialDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void TellParents(void (IDragHandler::*callback)(const Pointer&), const Pointer& pointer) const;

    bool _routeToParents = false;
};

/// Makes the button beside it slide a "scrollView" back to its top.
class UIScrollTopButtonController final : public Component {
public:
    void Read(FieldReader& read) override;

private:
    void Awake() override;
    void ScrollToTop();

    Handle<ScrollView> _scrollView;
    Subscription _clicked;
};

} // namespace wardwell
