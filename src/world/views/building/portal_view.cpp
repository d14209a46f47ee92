/*
 * Opens and closes the portal by the number of available constructions. One component follows that
 * count and passes the result to the entity view, which shows or hides its object and answers taps
 * only while open.
 */
#include "world/views/building/portal_view.h"

#include "engine/templates/template_fields.h"
#include "world/services/constructions_availability_service.h"
#include "world/views/room_windows.h"

namespace wardwell {

void PortalEntityView::Read(FieldReader& read) {
    read("portalView", _portalView);
}

void PortalEntityView::SetInteractable(bool interactable) {
    _interactable = interactable;
    _portalView->SetActive(interactable);
}

void PortalEntityView::OnEntityClicked() {
    if (_interactable) _windows.ShowMoveToElement();
}

void PortalView::Read(FieldReader& read) {
    read("entityView", _entityView);
}

void PortalView::Awake() {
    const auto follow = [this](int availableConstructions) {
        // Counts of 0 and 1 open the portal, 2 and more close it.
        _entityView->SetInteractable(availableConstructions < 2);
    };
    _countChanged = _constructions.OnAvailableConstructionsCountChanged.Subscribe(follow);
    // The subscription brings only later changes, so the present count is applied here.
    follow(_constructions.AvailableConstructionsCount());
}

} // namespace wardwell
