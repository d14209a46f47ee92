#pragma once

#include "engine/painting/pen.h"
#include "engine/scene/component.h"

namespace wardwell {

class CanvasSystem;
class Painter;
class Rect;

/// The root of a tree of rectangles: a layer of the screen, or a sign in the world. A canvas below another one is just
/// a part of that one.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };
    enum class Scaling {
        /// As large as possible with the whole reference in view.
        Contain,
        /// By the screen's width at a `Match` of 0, by its height at 1.
        MatchWidthOrHeight,
    };

    Space Mode = Space::Screen;
    /// Higher lies on top. Among equals on the screen the one made later does, and in the world the nearer one.
    int Order = 0;

    Vec2 Reference{1080, 1920};
    Scaling ScaleMode = Scaling::Contain;
    float Match = 0;

    /// In the world: the metres that one unit measures, before the object's own scale.
    float UnitSize = .01f;
    /// In the world: whether it ignores the object's rotation and stands upright on the screen.
    bool FacesCamera = false;

    explicit Canvas(CanvasSystem& system) : _system(system) {}
    void Read(FieldReader& read) override;

    /// The outermost canvas at or above the object; null when there is none.
    static Canvas* Holding(const SceneObject& object);
    /// In pixels.
    Vec2 ScreenSize() const;
    /// Works out the place of every active descendant.
    void LayOut();

private:
    friend class CanvasSystem;

    void Awake() override;
    void OnDestroy() override;

    float ScreenScale() const;
    /// How the canvas's own coordinates lie on the screen, and how far away it is.
    Affine WorldToScreen(const Mat4& view, float* depth = nullptr) const;
    void Paint(Painter& painter);
    SceneObject* Pick(Vec2 screenPoint);

    CanvasSystem& _system;
};

} // namespace wardwell
