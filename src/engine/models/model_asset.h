#pragma once

#include <array>
#include <future>
#include <optional>
#include <span>
#include <vector>

#include "engine/models/shape.h"
#include "engine/world/mesh.h"

namespace wardwell {

class BakingThread;
class DrawList;

/// Where a piece of a model is in the world.
struct PiecePlace {
    Mat4 Matrix{1};
    bool Shown = true;
};

struct SolidBall {
    Vec3 Center{0};
    float Radius = 0;
};

/// A model that any number of objects draw. It is baked anew for each scale at which it is seen, so that a crowd seen
/// from afar is cheap and a close-up is smooth.
class ModelAsset {
public:
    /// Once a model has been drawn at one level, it bakes the others on `baker`, and the nearest level that it has
    /// stands in meanwhile: a zoom would otherwise wait for hundreds of bakes at once. Without one, it bakes each level
    /// when it is first seen.
    explicit ModelAsset(ModelShapes shapes, BakingThread* baker = nullptr);

    const ModelShapes& Shapes() const { return _shapes; }
    /// Holds the model with its shadows, in any pose within reason.
    const Bounds& Reach() const { return _reach; }

    /// `places` has one entry for each piece, or only the first for a model at rest. `coarser` draws it that many
    /// levels of detail below what its size on the screen asks for.
    void Draw(DrawList& list, std::span<const PiecePlace> places, int coarser = 0) const;
    /// In the world, with `places` for every piece: the bounds of all that it shows, with or without its shadows.
    Bounds Extent(std::span<const PiecePlace> places, bool shadows) const;
    /// Adds balls in the world, each wholly inside one of its solid shapes, which together stand for what it hides.
    void SolidBalls(std::span<const PiecePlace> places, std::vector<SolidBall>& balls) const;

private:
    /// The triangles of one piece that lie close together and are drawn alike.
    struct Batch {
        std::size_t Piece = 0;
        bool Translucent = false;
        Bounds Reach;
        /// Of the triangles as baked.
        Bounds Extent;
        float ShadowHeight = 0;
        bool HasFloor = false;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };
    /// A bake before it goes to the graphics device, which only the drawing thread may do.
    struct Tessellated {
        Mesh Triangles;
        std::vector<Batch> Batches;
    };
    struct Baked {
        VertexArray Triangles;
        std::vector<Batch> Batches;
    };
    struct Level {
        std::optional<Baked> Ready;
        std::future<Tessellated> Coming;
    };

    static constexpr int DetailLevels = 10;

    /// The level to draw when `wanted` is: that one if it is baked, or else the nearest that is; with `atOnce`, that
    /// one, baked now if need be.
    const Baked& LevelToDraw(std::size_t wanted, bool atOnce) const;
    /// May run on any thread.
    Tessellated Bake(float pixelsPerUnit) const;
    static Baked Upload(Tessellated tessellated);

    ModelShapes _shapes;
    BakingThread* _baker;
    Bounds _reach;
    bool _isLarge = false;
    float _coarsestScale;
    /// Its opaque shapes, each with the radius of a ball about its centre that it holds whole.
    std::vector<std::pair<std::size_t, float>> _solids;
    mutable std::array<Level, DetailLevels> _levels;
};

} // namespace wardwell
