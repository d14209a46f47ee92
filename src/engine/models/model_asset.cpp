#include "engine/models/model_asset.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/models/buried_triangles.h"
#include "engine/models/tessellation.h"
#include "engine/world/draw_list.h"

namespace wardwell {
namespace {

constexpr float CoarsestPixelsPerUnit = 9;
constexpr float DetailStep = 1.6f;
/// A model wider than this is cut into squares of this size, and only those in view are drawn.
constexpr float BatchCellSize = 8;

Bounds ReachOf(const Shape& shape) {
    const Bounds bounds = shape.LocalBounds().Transformed(shape.Matrix);
    const float spill = shape.Kind == Shape::Form::Shadow ? shape.Size.y / 2 + 0.25f : 0;
    return {bounds.Min - spill, bounds.Max + spill};
}

/// Models change their level at different zooms: all baked in one frame, they would make a pinch stutter.
float CoarsestScaleOf(const ModelShapes& model) {
    const float stagger = static_cast<float>(model.Shapes.size() % 8) / 8 - 0.5f;
    return CoarsestPixelsPerUnit * std::pow(DetailStep, stagger);
}

} // namespace

ModelAsset::ModelAsset(ModelShapes shapes) : _shapes(std::move(shapes)) {
    for (const Shape& shape : _shapes.Shapes) _reach.Add(ReachOf(shape));
    if (_reach.IsEmpty()) return;
    _isLarge = std::max(_reach.Size().x, _reach.Size().z) > BatchCellSize;
    if (_shapes.Pieces.size() > 1) _reach = {_reach.Min - 1.f, _reach.Max + 1.f};
}

void ModelAsset::Draw(DrawList& list, std::span<const PiecePlace> places) const {
    const float coarsest = CoarsestScaleOf(_shapes);
    const float wanted = std::max(list.PixelsPerUnit(places.front().Matrix) / coarsest, 1.f);
    const float level = std::fmin(std::round(std::log(wanted) / std::log(DetailStep)), DetailLevels - 1.f);
    auto& baked = _levels[static_cast<std::size_t>(level)];
    if (!baked) baked = Bake(coarsest * std::pow(DetailStep, level));

    for (const Batch& batch : baked->Batches) {
        const PiecePlace& place = places[batch.Piece < places.size() ? batch.Piece : 0];
        if (!place.Shown || (_isLarge && !list.InView(batch.Reach, place.Matrix))) continue;
        (batch.Translucent ? list.Translucent : list.Solid)
            .push_back({&baked->Triangles, batch.FirstIndex, batch.IndexCount, place.Matrix, batch.Extent,
                        batch.ShadowHeight});
    }
}

ModelAsset::Baked ModelAsset::Bake(float pixelsPerUnit) const {
    std::map<std::tuple<bool, std::size_t, float, float>, std::vector<const Shape*>> groups;
    for (const Shape& shape : _shapes.Shapes) {
        const bool translucent = shape.Kind == Shape::Form::Shadow || shape.Paint.A < 1;
        const Vec4 cell = _isLarge ? glm::floor(shape.Matrix[3] / BatchCellSize) : Vec4(0);
        groups[{translucent, shape.Piece, cell.x, cell.z}].push_back(&shape);
    }

    Baked baked{Mesh::MakeVertexArray(VertexArray::Usage::Static)};
    Mesh mesh;
    for (const auto& [key, shapes] : groups) {
        Batch batch{.Piece = std::get<1>(key), .Translucent = std::get<0>(key)};
        batch.FirstIndex = static_cast<std::uint32_t>(mesh.Indices.size());
        std::vector<SolidStart> solids;
        for (const Shape* shape : shapes) {
            if (!batch.Translucent) solids.push_back({mesh.Indices.size(), shape->Kind != Shape::Form::Floor});
            Tessellate(*shape, pixelsPerUnit, mesh);
            batch.Reach.Add(ReachOf(*shape));
        }
        DropBuriedTriangles(mesh, solids);
        batch.IndexCount = static_cast<std::uint32_t>(mesh.Indices.size()) - batch.FirstIndex;
        for (std::size_t index = batch.FirstIndex; index < mesh.Indices.size(); ++index) {
            const MeshVertex& vertex = mesh.Vertices[mesh.Indices[index]];
            batch.Extent.Add(vertex.Position);
            batch.ShadowHeight = std::max(batch.ShadowHeight, vertex.ShadowHeight);
        }
        if (batch.IndexCount > 0) baked.Batches.push_back(batch);
    }
    mesh.UploadTo(baked.Triangles);
    return baked;
}

} // namespace wardwell
