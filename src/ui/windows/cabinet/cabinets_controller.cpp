/*
 * Makes one view per listed department and finds it again by page index or room type. The index is
 * the position in the display order of ListedCabinets.
 */
#include "ui/windows/cabinet/cabinets_controller.h"

#include "app/util/scene_object_instantiator.h"
#include "base/format.h"
#include "model/rooms/cabinet_entity.h"
#include "ui/windows/cabinet/department_lookup.h"
#include "ui/windows/cabinet/ui_cabinet_view.h"

namespace wardwell {

// Appends to the views, so a second call would add every page again.
void CabinetsController::InstantiateCabinetViews(SceneObject& parent) {
    for (const auto& cabinet : ListedCabinets(_configManager, _rooms)) {
        auto& view = _instantiator.InstantiateWithComponent<UICabinetView>("UI/Views/UICabinetView", &parent);
        view.Initialize(cabinet);
        _views.emplace_back(view);
    }
}

UICabinetView& CabinetsController::GetCabinetView(int index) const {
    // Also catches the -1 of GetCabinetIndex, which the cast below would turn into a huge index.
    if (index < 0 || index >= GetCabinetsCount())
        throw ArgumentOutOfRangeError(Format("The cabinet window has no page {0}", index));
    return *_views[static_cast<std::size_t>(index)];
}

int CabinetsController::GetCabinetIndex(std::string_view roomTypeId) const {
    for (int index = 0; index < GetCabinetsCount(); ++index)
        if (GetCabinetView(index).Cabinet()->Config().RoomTypeId == roomTypeId) return index;
    return -1;
}

} // namespace wardwell
