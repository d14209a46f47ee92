#pragma once

#include <optional>
#include <vector>

#include "engine/models/model_asset.h"
#include "engine/world/crowd.h"
#include "engine/world/drawable.h"

namespace wardwell {

class Animator;
class ModelLibrary;

/// Shows a model at its object, posed by the nearest animator on or above it. A posed model is a figure of the crowd.
class ModelRenderer final : public Drawable, private ICrowdMember {
public:
    ModelRenderer(World& world, ModelLibrary& library) : Drawable(world), _library(library) {}

    void Read(FieldReader& read) override;
    void Draw(DrawList& list) override;
    Bounds Extent(const Mat4& matrix) const override { return Asset().Shapes().Extent(matrix); }

    const ModelAsset& Asset() const { return Required(_asset, "model"); }
    /// Where each piece is now.
    const std::vector<PiecePlace>& PlacePieces();

private:
    void Awake() override { BindAnimator(); }
    void OnParentChanged() override { BindAnimator(); }
    void BindAnimator();
    void DrawInCrowd(DrawList& list, int coarser) override;

    ModelLibrary& _library;
    const ModelAsset* _asset = nullptr;
    Handle<Animator> _animator;
    /// For each piece, the animator's target of that name.
    std::vector<std::optional<std::size_t>> _targets;
    std::vector<PiecePlace> _places;
    std::vector<SolidBall> _balls;
};

} // namespace wardwell
