/*
 * Sets the objects of matching items active or inactive; several items may share a key, and an
 * unknown key changes nothing.
 */
#include "world/vfx/vfx_animation_controller.h"

#include "engine/templates/template_fields.h"

namespace wardwell {

void VFXAnimationController::Item::Read(FieldReader& read) {
    read("key", Key)("obj", Obj);
}

void VFXAnimationController::Read(FieldReader& read) {
    read("items", _items);
}

void VFXAnimationController::Switch(std::string_view key, bool active) {
    for (const auto& item : _items)
        if (item.Key == key) item.Obj->SetActive(active);
}

} // namespace wardwell
