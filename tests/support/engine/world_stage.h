#pragma once

#include "engine/scene/scene.h"
#include "platform/files.h"
#include "support/engine/canvas_stage.h"

namespace wardwell {

/// A stage of 540 x 960 with the sample figure and room of tests/engine/content.
class WorldStage : public CanvasStage {
public:
    explicit WorldStage(bool graphics = false) : CanvasStage({540, 960}, graphics) {
        for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/engine/content")))
            Write(file.path().filename(), ReadFile(file));
    }
};

} // namespace wardwell
