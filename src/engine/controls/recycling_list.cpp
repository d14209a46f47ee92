/*
 * Shows a long list through a few cells. Reload adds up the source's heights into `_tops`, sizes
 * the content to match and returns to the start. On every frame, once the scroll view has moved,
 * binary searches in `_tops` find the entries in view; cells that left go to `_spare`, and entries
 * that came in take theirs from it.
 */
#include "engine/controls/recycling_list.h"

#include "base/field_reader.h"
#include "engine/canvas/rect.h"

namespace wardwell {

void RecyclingList::Read(FieldReader& read) {
    ScrollView::Read(read);
    read("gap", Gap);
}

void RecyclingList::Reload() {
    for (const auto& [index, cell] : std::exchange(_shown, {})) _spare.push_back(cell);
    // Heights of 50 and 70 with a gap of 10 give tops of 0, 60 and 140. The last is the end, with
    // one gap too many, so the content becomes 130 high before padding.
    _tops = {0};
    for (int index = 0, count = _source ? _source->CellCount() : 0; index < count; ++index)
        _tops.push_back(_tops.back() + _source->CellHeight(index) + Gap);

    Rect& content = Rect::Of(Content());
    content.Wanted.Height = std::max(_tops.back() - Gap, 0.f) + content.Padding.Total().y;
    SetVerticalPosition(1);
    ShowCellsInView();
}

SceneObject* RecyclingList::CellAt(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.Get();
}

void RecyclingList::Update() {
    ScrollView::Update();
    ShowCellsInView();
}

void RecyclingList::ShowCellsInView() {
    // Enough for the content's padding, and for a shadow that shows before its cell does.
    constexpr float lookAhead = 100;
    const float from = Travel().y - lookAhead, to = Travel().y + GetRect().LocalArea().Size().y + lookAhead;
    // Skipping the first top makes this look for the end of an entry: with tops 0, 60 and 140 and
    // `from` at 70 it finds 140, so entry 1 comes first. An empty list gives 0 for both bounds.
    const auto first = static_cast<int>(std::upper_bound(_tops.begin() + 1, _tops.end(), from) - _tops.begin()) - 1;
    const auto end = static_cast<int>(std::lower_bound(_tops.begin(), _tops.end() - 1, to) - _tops.begin());

    std::erase_if(_shown, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) _spare.push_back(entry.second);
        return gone;
    });
    // ShowCell dereferences the first spare unchecked, so null handles must go before it runs.
    std::erase(_spare, nullptr);
    // Filling a cell may reload the list.
    for (int index = first; index < end && index + 1 < std::ssize(_tops); ++index)
        if (!_shown.contains(index)) ShowCell(index);
    // Switching off comes last, so that a cell which passes from one entry to another within this
    // call stays active.
    for (const auto& cell : _spare)
        if (cell) cell->SetActive(false);
}

void RecyclingList::ShowCell(int index) {
    if (_spare.empty()) _spare.emplace_back(_source->MakeCell(Content()));
    SceneObject& cell = *_spare.front();
    _spare.erase(_spare.begin());
    // Recorded before the cell is filled: a reload from within FillCell collects cells from
    // `_shown`, and would lose this one otherwise.
    _shown[index] = cell;

    Rect& rect = Rect::Of(cell);
    rect.Anchor.y = 1;
    rect.Wanted.Height = _tops[index + 1] - _tops[index] - Gap - rect.Margin.Total().y;
    cell.SetLocalPosition({0, -_tops[index], 0});
    cell.SetActive(true);
    _source->FillCell(cell, index);
}

} // namespace wardwell
