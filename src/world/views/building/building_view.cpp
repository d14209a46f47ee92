/*
 * Reads a building's template: the list of slot entries becomes a map from slot id to container,
 * which the view reaches through its config.
 */
#include "world/views/building/building_view.h"

#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

struct SlotEntry {
    std::int32_t SlotId = 0;
    Handle<SceneObject> Container;

    void Read(FieldReader& read) { read("slotId", SlotId)("container", Container); }
};

} // namespace

void BuildingViewConfig::Read(FieldReader& read) {
    std::vector<SlotEntry> entries;
    read("slots", entries);
    for (const auto& entry : entries) _slots.Add(entry.SlotId, entry.Container);
}

void BuildingView::Read(FieldReader& read) {
    // Set before the read, so that it stands unless the template names another config.
    Config = Object().Get<BuildingViewConfig>();
    read("config", Config)("cameraConfig", CameraConfig);
}

} // namespace wardwell
