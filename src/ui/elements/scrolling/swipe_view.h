#pragma once

#include "base/event.h"
#include "engine/canvas/widget.h"
#include "engine/pointer/pointer.h"

namespace wardwell {

/// A strip of pages that is swiped from one to the next. Its children are the pages, which it lays side by side, each
/// as wide as the strip; its parent is the viewport, and should clip.
class UISwipeView final : public Widget, public IDragHandler {
public:
    static constexpr float SlideAnimationDuration = .5f;

    void Read(FieldReader& read) override;

    int CurrentPageIndex() const { return _currentPageIndex; }
    void Initialize(int startPageIndex, int pagesAmount);
    /// Without the animation it only shows that page, and leaves the current index alone.
    void GoToPage(int pageIndex, bool isAnimated);
    void NextPage();
    void PreviousPage();
    /// The handler runs when a page has come to rest, until the subscription ends.
    Subscription AddPageChangedHandler(std::function<void()> handler) {
        return _onPageChanged.Subscribe(std::move(handler));
    }

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    float NaturalHeight(Rect& rect, float innerWidth) override;
    bool Arranges() const override { return true; }
    void Arrange(Rect& rect, const Area& inside) override;

    int Limited(int pageIndex) const;
    /// How far the pointer has gone to the left since its press, in pages.
    float PagesDragged(const Pointer& pointer) const;
    void SlideToCurrentPage();

    float _percentThreshold = .2f;
    int _currentPageIndex = 0;
    int _pagesAmount = 0;
    /// In pages, so that it holds when the screen changes its size.
    float _position = 0, _positionAtPress = 0;
    bool _changeUnannounced = false;
    RoutineHandle _slide;
    Event<> _onPageChanged;
};

} // namespace wardwell
