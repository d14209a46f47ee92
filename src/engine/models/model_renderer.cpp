/*
 * Draws a model at its object, straight into the draw list or, when an animator poses it, as a
 * figure of the list's crowd. Draw culls first, then PlacePieces works out the piece matrices and
 * leaves them in _places. DrawInCrowd reads those without placing anything, so Draw has to have
 * run before it.
 */
#include "engine/models/model_renderer.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/models/model_library.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_fields.h"
#include "engine/world/draw_list.h"

namespace wardwell {

void ModelRenderer::Read(FieldReader& read) {
    _asset = &_library.Load(TakenMembers(read, {"use", "colors", "color", "shapes", "shadow"}));
}

// Reads the asset's pieces, so Read must come first. _targets stays parallel to them.
void ModelRenderer::BindAnimator() {
    _animator = Object().GetInParents<Animator>();
    _targets.clear();
    for (const ModelPiece& piece : Asset().Shapes().Pieces)
        _targets.push_back(_animator ? IndexOfNamed(_animator->Graph().Targets, piece.Name) : std::nullopt);
}

void ModelRenderer::Draw(DrawList& list) {
    // Only what moves is left out beneath a window: a posed figure is drawn again wherever it goes anyway.
    const Mat4& place = Object().WorldMatrix();
    if (_animator ? !list.Visible(Asset().Reach(), place) : !list.InView(Asset().Reach(), place)) return;
    const auto& places = PlacePieces();
    if (!_animator) return Asset().Draw(list, places);
    const Bounds solids = Asset().Extent(places, false);
    list.Figures.Add(*this, list.OnScreen(Asset().Extent(places, true)), list.OnScreen(solids),
                     list.Depth(solids.Center()));
    // The square inside a ball's outline on the screen.
    const float pixelsPerUnit = list.PixelsPerUnit(Mat4(1)) * std::sqrt(2.f);
    _balls.clear();
    Asset().SolidBalls(places, _balls);
    // Around takes full widths: a radius of 10 pixels gives a side of 14.1, whose corners lie 10
    // from the centre.
    for (const SolidBall& ball : _balls)
        list.Figures.AddCore(Area::Around(list.ToScreen(ball.Center), Vec2(ball.Radius * pixelsPerUnit)));
}

void ModelRenderer::DrawInCrowd(DrawList& list, int coarser) {
    Object().GetScene().Guard([&] { Asset().Draw(list, _places, coarser); });
}

const std::vector<PiecePlace>& ModelRenderer::PlacePieces() {
    const auto& pieces = Asset().Shapes().Pieces;
    _places.resize(pieces.size());
    _places[0].Matrix = Object().WorldMatrix();
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const ModelPiece& piece = pieces[index];
        // Starts from a copy of the parent's place, which is ready because parents come first; a
        // hidden parent thus hides its children.
        PiecePlace& place = _places[index] = _places[piece.Parent];
        if (!_animator || !_targets[index]) {
            place.Shown &= !piece.Hidden;
            continue;
        }
        const AnimatedPose& pose = _animator->Poses()[*_targets[index]];
        place.Shown &= pose.IsShown(!piece.Hidden);
        // Read from the right: into the pivot's space, pose, and back. With the pivot at x = 2, a
        // quarter turn about Z takes (3, 0) to (2, 1).
        place.Matrix *= piece.Frame * Compose(pose.Offset(), pose.Rotation(), pose.Stretch()) * piece.InverseFrame;
    }
    return _places;
}

} // namespace wardwell
