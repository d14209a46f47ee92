/*
 * Puts one location's picture and name on a card, writing the same name to each label in the list.
 */
#include "ui/windows/location/location_caption.h"

#include "config/assets/localization_configs.h"
#include "config/places/location_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/display/captioned_pictures.h"

namespace wardwell {

void LocationCaption::Read(FieldReader& read) {
    read("locationImage", _locationImage)("locationNames", _locationNames);
}

void LocationCaption::Show(const ILocationViewConfig& view) const {
    _locationImage->SetContent(view.LocationImageIdRef());
    const auto* name = view.LocationNameLocatizationIdRef();
    // A config without a name gives a visible placeholder instead of a null access. An empty label
    // list is fine and writes nothing.
    for (const auto& label : _locationNames) label->SetText(name ? name->Text() : "LOCATION NAME HERE");
}

} // namespace wardwell
