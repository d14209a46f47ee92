#pragma once

#include <map>
#include <vector>

#include "engine/controls/scroll_view.h"

namespace wardwell {

/// What a recycling list shows.
class IListSource {
public:
    virtual ~IListSource() = default;

    virtual int CellCount() const = 0;
    virtual float CellHeight(int index) const = 0;
    /// A new cell under `parent`; asked for only when none is spare.
    virtual SceneObject& MakeCell(SceneObject& parent) = 0;
    /// The cell is new, or has shown another entry before.
    virtual void FillCell(SceneObject& cell, int index) = 0;
};

/// A vertical scroll view that keeps only the cells in view, and reuses those that leave it.
class RecyclingList final : public ScrollView {
public:
    float Gap = 0;

    void Read(FieldReader& read) override;

    /// The source must last as long as the list, as the window that holds the list does.
    void SetSource(IListSource* source) { _source = source; }
    /// Asks the source anew, and goes back to the start.
    void Reload();
    /// Null while the entry is out of view.
    SceneObject* CellAt(int index) const;

private:
    void Update() override;
    void ShowCellsInView();
    void ShowCell(int index);

    IListSource* _source = nullptr;
    /// Where each entry begins, from the top of the content; one more for the end.
    std::vector<float> _tops{0};
    std::map<int, Handle<SceneObject>> _shown;
    std::vector<Handle<SceneObject>> _spare;
};

} // namespace wardwell
