#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

/// Marks the camera that shows the hospital.
class MainCamera final : public Component {
public:
    /// The point on the ground that the camera hangs under and looks at.
    Handle<SceneObject> CameraPivot;

    void Read(FieldReader& read) override { read("cameraPivot", CameraPivot); }
};

} // namespace wardwell
