#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace wardwell {

/// Puts the screen canvas beside it on the interface's common scale. A canvas in the world is left alone.
class CanvasSettings final : public Component {
private:
    void Start() override;
};

/// Chooses between matching the width and the height by the shape of the screen, for a canvas that scales so.
class CanvasScaleMap final : public Component {
public:
    /// The match for screens of one shape.
    struct Pair {
        float Width = 1, Height = 1, Match = 0;

        void Read(FieldReader& read);
    };

    std::vector<Pair> Matchs;

    void Read(FieldReader& read) override;

private:
    void Awake() override;
};

} // namespace wardwell
