#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace wardwell {

/// Switches groups of effect objects on and off by key.
class VFXAnimationController final : public Component {
public:
    void Read(FieldReader& read) override;

    void StartEffect(std::string_view key) { Switch(key, true); }
    void StopEffect(std::string_view key) { Switch(key, false); }

private:
    struct Item {
        std::string Key;
        Handle<SceneObject> Obj;

        void Read(FieldReader& read);
    };

    void Switch(std::string_view key, bool active);

    std::vector<Item> _items;
};

} // namespace wardwell
