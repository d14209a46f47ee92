/*
 * Turns the shapes of a model into batches of triangles at several levels of detail and lists
 * those to draw. Draw chooses a level by the scale on the screen, LevelToDraw finds it or has it
 * made, Bake builds the triangles, and Upload puts them in a vertex array. A level that is ready
 * stays so. Bake reads only what the constructor has settled, which lets it run on the baking
 * thread while the drawing thread fills _levels.
 */
#include "engine/models/model_asset.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/models/baking_thread.h"
#include "engine/models/buried_triangles.h"
#include "engine/models/tessellation.h"
#include "engine/world/draw_list.h"

namespace wardwell {
namespace {

constexpr float CoarsestPixelsPerUnit = 9;
// Each level is 1.6 times as fine as the one before: from 9 pixels per unit, the tenth comes to
// about 618.
constexpr float DetailStep = 1.6f;
/// A model wider than this is cut into squares of this size, and only those in view are drawn.
constexpr float BatchCellSize = 8;

Bounds ReachOf(const Shape& shape) {
    const Bounds bounds = shape.LocalBounds().Transformed(shape.Matrix);
    // A shadow's Size.y is the height of what casts it, and the reach grows with it: a height of 2
    // spills 1.25 on every side.
    const float spill = shape.Kind == Shape::Form::Shadow ? shape.Size.y / 2 + 0.25f : 0;
    return {bounds.Min - spill, bounds.Max + spill};
}

/// Models change their level at different zooms: all baked in one frame, they would make a pinch stutter.
float CoarsestScaleOf(const ModelShapes& model) {
    // Runs from -0.5 to 0.375 of a level. Three shapes give -0.125, and so a coarsest scale of
    // about 8.5 instead of 9.
    const float stagger = static_cast<float>(model.Shapes.size() % 8) / 8 - 0.5f;
    return CoarsestPixelsPerUnit * std::pow(DetailStep, stagger);
}

/// The opaque shapes that are solid about their centres, with the radius of the ball there that each holds whole.
std::vector<std::pair<std::size_t, float>> SolidsOf(const ModelShapes& model) {
    // Rounded and tapered edges eat a little into the ball.
    constexpr float Safety = 0.9f;
    std::vector<std::pair<std::size_t, float>> solids;
    for (std::size_t index = 0; index < model.Shapes.size(); ++index) {
        const Shape& shape = model.Shapes[index];
        const bool solid = shape.Kind == Shape::Form::Box || shape.Kind == Shape::Form::Ball ||
                           shape.Kind == Shape::Form::Dome || shape.Kind == Shape::Form::Cylinder ||
                           shape.Kind == Shape::Form::Capsule;
        if (!solid || shape.Paint.A < 1) continue;
        const Vec3 half = shape.LocalBounds().Size() / 2.f;
        // A box of 2 by 1 by 1 with a taper of 0.8 holds a ball of 0.5 * 0.8 * 0.9 = 0.36. A taper
        // above 1 adds nothing.
        solids.emplace_back(index, std::min({half.x, half.y, half.z}) * std::min(shape.Taper, 1.f) * Safety);
    }
    return solids;
}

} // namespace

// Members are initialised in the order of their declaration, so _shapes has to stay ahead of the
// two that are computed from it.
ModelAsset::ModelAsset(ModelShapes shapes, BakingThread* baker)
    : _shapes(std::move(shapes)), _baker(baker), _coarsestScale(CoarsestScaleOf(_shapes)), _solids(SolidsOf(_shapes)) {
    for (const Shape& shape : _shapes.Shapes) _reach.Add(ReachOf(shape));
    if (_reach.IsEmpty()) return;
    _isLarge = std::max(_reach.Size().x, _reach.Size().z) > BatchCellSize;
    // Pieces can move away from where they were modelled, hence the margin. It comes after
    // _isLarge, which goes by the shapes alone.
    if (_shapes.Pieces.size() > 1) _reach = {_reach.Min - 1.f, _reach.Max + 1.f};
}

// Needs at least one place, since the first one sets the scale for the whole model.
void ModelAsset::Draw(DrawList& list, std::span<const PiecePlace> places, int coarser) const {
    const float wanted = std::max(list.PixelsPerUnit(places.front().Matrix) / _coarsestScale, 1.f);
    // At 40 pixels per unit over a coarsest scale of 9, the logarithm gives 3.17 and so level 3.
    // When the scale is not a number, fmin picks the finest level, which keeps the index within
    // the array.
    const float level = std::fmin(std::round(std::log(wanted) / std::log(DetailStep)), DetailLevels - 1.f);
    const auto levelOf = [&](int below) {
        return static_cast<std::size_t>(std::max(level - static_cast<float>(below), 0.f));
    };
    // What hides a figure is measured on its solids; its shadow and glass reach further out, and keep their level.
    for (const bool translucent : {false, true}) {
        // The list receives pointers into this level, so a level must not be replaced or cleared
        // once it is ready.
        const Baked& baked = LevelToDraw(levelOf(translucent ? 0 : coarser), list.BakesAtOnce);
        for (const Batch& batch : baked.Batches) {
            const PiecePlace& place = places[batch.Piece < places.size() ? batch.Piece : 0];
            if (batch.Translucent != translucent || !place.Shown ||
                (_isLarge && !list.InView(batch.Reach, place.Matrix)))
                continue;
            (translucent ? list.Translucent : list.Solid)
                .push_back({&baked.Triangles, batch.FirstIndex, batch.IndexCount, place.Matrix, batch.Extent,
                            batch.ShadowHeight, batch.HasFloor});
        }
    }
}

Bounds ModelAsset::Extent(std::span<const PiecePlace> places, bool shadows) const {
    Bounds extent;
    for (const Shape& shape : _shapes.Shapes) {
        const PiecePlace& place = places[shape.Piece < places.size() ? shape.Piece : 0];
        if (place.Shown && (shadows || shape.Kind != Shape::Form::Shadow))
            extent.Add(ReachOf(shape).Transformed(place.Matrix));
    }
    return extent;
}

void ModelAsset::SolidBalls(std::span<const PiecePlace> places, std::vector<SolidBall>& balls) const {
    for (const auto& [index, radius] : _solids) {
        const Shape& shape = _shapes.Shapes[index];
        const PiecePlace& place = places[shape.Piece < places.size() ? shape.Piece : 0];
        if (!place.Shown) continue;
        const Mat4 matrix = place.Matrix * shape.Matrix;
        // The axis that is stretched least decides, or the ball would stick out of its shape:
        // scales of 1, 2 and 3 leave the radius as it is.
        const float scale =
            std::min({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
        balls.push_back({Vec3(matrix * Vec4(shape.LocalBounds().Center(), 1)), radius * scale});
    }
}

const ModelAsset::Baked& ModelAsset::LevelToDraw(std::size_t wanted, bool atOnce) const {
    Level& level = _levels[wanted];
    if (level.Ready) return *level.Ready;
    const float pixelsPerUnit = _coarsestScale * std::pow(DetailStep, static_cast<float>(wanted));
    // With atOnce, get waits for a bake under way instead of starting a second one. It also leaves
    // Coming invalid.
    if (level.Coming.valid() && (atOnce || level.Coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        return level.Ready.emplace(Upload(level.Coming.get()));
    if (atOnce) return level.Ready.emplace(Upload(Bake(pixelsPerUnit)));

    // The nearest, and of two as near the finer, which looks the same.
    const Baked* standIn = nullptr;
    // Below level 0 the subtraction wraps to a huge number, which the comparison with DetailLevels
    // rules out. For level 1 the order is 2, 0, 3 and so on.
    for (std::size_t distance = 1; distance < DetailLevels && !standIn; ++distance)
        for (const std::size_t other : {wanted + distance, wanted - distance})
            if (!standIn && other < DetailLevels && _levels[other].Ready) standIn = &*_levels[other].Ready;
    // The first level drawn has nothing to stand in for it, so it is baked on the spot.
    if (!standIn || !_baker) return level.Ready.emplace(Upload(Bake(pixelsPerUnit)));

    if (!level.Coming.valid()) {
        // A std::function must be copyable and a packaged_task is not, hence the shared pointer.
        // The task holds this, so the asset has to outlive it.
        auto task =
            std::make_shared<std::packaged_task<Tessellated()>>([this, pixelsPerUnit] { return Bake(pixelsPerUnit); });
        level.Coming = task->get_future();
        _baker->Post([task] { (*task)(); });
    }
    return *standIn;
}

ModelAsset::Tessellated ModelAsset::Bake(float pixelsPerUnit) const {
    // Shapes are sorted by group first, because a batch is one unbroken run of indices.
    std::map<std::tuple<bool, std::size_t, float, float>, std::vector<const Shape*>> groups;
    for (const Shape& shape : _shapes.Shapes) {
        const bool translucent = shape.Kind == Shape::Form::Shadow || shape.Paint.A < 1;
        // The origin of a shape picks its cell, and height plays no part: x = -3 falls in cell -1
        // and x = 10 in cell 1. A shape may stick out of its cell, but the batch's Reach covers it
        // whole.
        const Vec4 cell = _isLarge ? glm::floor(shape.Matrix[3] / BatchCellSize) : Vec4(0);
        groups[{translucent, shape.Piece, cell.x, cell.z}].push_back(&shape);
    }

    Tessellated baked;
    Mesh& mesh = baked.Triangles;
    for (const auto& [key, shapes] : groups) {
        Batch batch{.Piece = std::get<1>(key), .Translucent = std::get<0>(key)};
        batch.FirstIndex = static_cast<std::uint32_t>(mesh.Indices.size());
        std::vector<SolidStart> solids;
        for (const Shape* shape : shapes) {
            // Noted before the shape adds its indices. Translucent groups note nothing, so they
            // lose no triangles.
            if (!batch.Translucent) solids.push_back({mesh.Indices.size(), shape->Kind != Shape::Form::Floor});
            Tessellate(*shape, pixelsPerUnit, mesh);
            batch.Reach.Add(ReachOf(*shape));
            batch.HasFloor = batch.HasFloor || shape->Kind == Shape::Form::Floor;
        }
        // Has to come before the count, as it shortens the indices. Vertices of dropped triangles
        // remain, so the extent below is measured through the indices.
        DropBuriedTriangles(mesh, solids);
        batch.IndexCount = static_cast<std::uint32_t>(mesh.Indices.size()) - batch.FirstIndex;
        for (std::size_t index = batch.FirstIndex; index < mesh.Indices.size(); ++index) {
            const MeshVertex& vertex = mesh.Vertices[mesh.Indices[index]];
            batch.Extent.Add(vertex.Position);
            batch.ShadowHeight = std::max(batch.ShadowHeight, vertex.ShadowHeight);
        }
        if (batch.IndexCount > 0) baked.Batches.push_back(batch);
    }
    return baked;
}

ModelAsset::Baked ModelAsset::Upload(Tessellated tessellated) {
    Baked baked{Mesh::MakeVertexArray(VertexArray::Usage::Static), std::move(tessellated.Batches)};
    tessellated.Triangles.UploadTo(baked.Triangles);
    return baked;
}

} // namespace wardwell
