/*
 * Keeps a strip of pages at a fractional position, which layout turns into offsets. Drags move
 * that position directly; on release a slide carries it to the current page. The current index
 * changes as soon as an animated move starts, while the page handlers wait for the slide to
 * finish. `Initialize` has to come first, because the page count limits both indices and drags.
 */
#include "ui/elements/scrolling/swipe_view.h"

#include <algorithm>

#include "engine/canvas/rect.h"
#include "engine/templates/template_fields.h"
#include "engine/tweens/tween.h"

namespace wardwell {

void UISwipeView::Read(FieldReader& read) {
    read("percentThreshold", _percentThreshold);
}

void UISwipeView::Initialize(int startPageIndex, int pagesAmount) {
    _pagesAmount = pagesAmount;
    // Set here because the unanimated jump below leaves the index alone.
    _currentPageIndex = Limited(startPageIndex);
    GoToPage(_currentPageIndex, false);
}

void UISwipeView::GoToPage(int pageIndex, bool isAnimated) {
    if (isAnimated) {
        _currentPageIndex = Limited(pageIndex);
        // Remembered until a slide finishes, so that sliding back to an unchanged page announces
        // nothing.
        _changeUnannounced = true;
        return SlideToCurrentPage();
    }
    _slide.Stop();
    _position = static_cast<float>(pageIndex);
    _changeUnannounced = false;
    _onPageChanged.Invoke();
}

void UISwipeView::NextPage() {
    if (_currentPageIndex < _pagesAmount - 1) GoToPage(_currentPageIndex + 1, true);
}

void UISwipeView::PreviousPage() {
    if (_currentPageIndex > 0) GoToPage(_currentPageIndex - 1, true);
}

void UISwipeView::OnBeginDrag(const Pointer&) {
    _slide.Stop();
    // The strip may be caught between two pages, so the drag is measured from where it stands.
    _positionAtPress = _position;
}

void UISwipeView::OnDrag(const Pointer& pointer) {
    constexpr float givePastTheEnds = .3f;
    const float pulled = _positionAtPress + PagesDragged(pointer);
    const float within = std::clamp(pulled, 0.f, static_cast<float>(Limited(_pagesAmount)));
    // Past an end the strip follows at three tenths of the pull: with three pages, a pull to 2.5
    // shows 2.15.
    _position = within + (pulled - within) * givePastTheEnds;
}

void UISwipeView::OnEndDrag(const Pointer& pointer) {
    const float dragged = PagesDragged(pointer);
    // However long the drag, it moves one page at most. At a threshold of 0.2, dragging 0.3 to the
    // left goes one page on, and 0.1 slides back.
    const int step = std::abs(dragged) < _percentThreshold ? 0 : dragged > 0 ? 1 : -1;
    if (const int page = Limited(_currentPageIndex + step); page != _currentPageIndex)
        GoToPage(page, true);
    else
        SlideToCurrentPage();
}

float UISwipeView::NaturalHeight(Rect& rect, float innerWidth) {
    float height = 0;
    for (Rect* page : rect.Flow()) height = std::max(height, page->OuterHeight(innerWidth, {innerWidth, -1}));
    return height;
}

void UISwipeView::Arrange(Rect& rect, const Area& inside) {
    const float width = rect.LocalArea().Size().x;
    // At position 1.25 and width 400 the first three pages start at -500, -100 and 300.
    for (float place = -_position; Rect * page : rect.Flow()) {
        const Vec2 shift(width * place++, 0);
        page->PlaceIn({inside.Min + shift, inside.Max + shift}, inside.Size());
    }
}

int UISwipeView::Limited(int pageIndex) const {
    // The lower bound is applied last, so a strip without pages yields 0, not -1.
    return std::max(std::min(pageIndex, _pagesAmount - 1), 0);
}

float UISwipeView::PagesDragged(const Pointer& pointer) const {
    // The minimum of one pixel avoids dividing by zero when the strip has no width.
    return (pointer.PressPosition.x - pointer.Position.x) / std::max(GetRect().ScreenArea().Size().x, 1.f);
}

void UISwipeView::SlideToCurrentPage() {
    _slide.Stop();
    _slide = Tween{
        .From = _position,
        .To = static_cast<float>(_currentPageIndex),
        .Duration = SlideAnimationDuration,
        .Apply = [this](float position) { _position = position; },
        .Done =
            [this] {
                if (std::exchange(_changeUnannounced, false)) _onPageChanged.Invoke();
            }}.Play(*this);
}

} // namespace wardwell
