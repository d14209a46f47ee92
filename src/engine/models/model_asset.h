#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/models/shape.h"
#include "engine/world/mesh.h"

namespace wardwell {

class DrawList;

/// Where a piece of a model is in the world.
struct PiecePlace {
    Mat4 Matrix{1};
    bool Shown = true;
};

/// A model that any number of objects draw. It is baked anew for each scale at which it is seen, so that a crowd seen
/// from afar is cheap and a close-up is smooth.
class ModelAsset {
public:
    explicit ModelAsset(ModelShapes shapes);

    const ModelShapes& Shapes() const { return _shapes; }
    /// Holds the model with its shadows, in any pose within reason.
    const Bounds& Reach() const { return _reach; }

    /// `places` has one entry for each piece, or only the first for a model at rest.
    void Draw(DrawList& list, std::span<const PiecePlace> places) const;

private:
    /// The triangles of one piece that lie close together and are drawn alike.
    struct Batch {
        std::size_t Piece = 0;
        bool Translucent = false;
        Bounds Reach;
        /// Of the triangles as baked.
        Bounds Extent;
        float ShadowHeight = 0;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };
    struct Baked {
        VertexArray Triangles;
        std::vector<Batch> Batches;
    };

    static constexpr int DetailLevels = 10;

    Baked Bake(float pixelsPerUnit) const;

    ModelShapes _shapes;
    Bounds _reach;
    bool _isLarge = false;
    mutable std::array<std::optional<Baked>, DetailLevels> _levels;
};

} // namespace wardwell
