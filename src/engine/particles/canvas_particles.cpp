/*
 * Paints particles on a canvas. Waking adds a widget to the same object, and that widget reads the
 * simulated particles by index at each paint, so it keeps no state beyond a reference to its
 * source. The motion stays in the base class, which is given flat movement and larger default
 * speeds and sizes here.
 */
#include "engine/particles/canvas_particles.h"

#include "engine/canvas/rect.h"
#include "engine/canvas/widget.h"
#include "engine/painting/painter.h"
#include "engine/pictures/sprite_field.h"

namespace wardwell {

/// What the canvas sees of the particles.
class CanvasParticles::Painting final : public Widget {
public:
    explicit Painting(const CanvasParticles& source) : _source(source) {}

private:
    void Paint(Painter& painter, const Rect& rect) override {
        // Every particle is the same area under a transform of its own, so a sprite is prepared at few sizes.
        const float side = _source.Style().Size.y;
        const Area area = Area::Around({0, 0}, Vec2(side));
        // Half the side as corner radius rounds the square into a dot, which stands in for every
        // form but the square when there is no sprite.
        const float radius = side * (_source.Style().Form == ParticleShape::Square ? 0.15f : 0.5f);
        for (std::size_t index = 0; index < _source.Count(); ++index) {
            const ParticleLook look = _source.LookOf(index);
            if (look.Size < 1) continue;
            const float angle = glm::radians(look.Angle);
            // The axis carries both turn and scale: with a side of 24, a particle of size 12 gets
            // an axis 0.5 long, which halves the shared area.
            const Vec2 axis = Vec2(std::cos(angle), std::sin(angle)) * (look.Size / side);
            Pen pen = rect.GetPen();
            pen.ToScreen =
                pen.ToScreen * Affine{axis, {-axis.y, axis.x}, rect.LocalArea().Center() + Vec2(look.Position)};
            if (_source._sprite)
                painter.Picture(pen, area, *_source._sprite, look.Paint, {});
            else
                painter.Shape(pen, {area, radius, radius, look.Paint, look.Paint});
        }
    }

    const CanvasParticles& _source;
};

CanvasParticles::CanvasParticles(World& world, ModelLibrary& models, ParticleRandom& random)
    : Particles(world, models, random, {.Flat = true, .Speed = Vec2(300), .Size = Vec2(24)}) {}

void CanvasParticles::Read(FieldReader& read) {
    Particles::Read(read);
    read("sprite", _sprite);
}

void CanvasParticles::Awake() {
    Object().Add<Painting>(*this);
}

} // namespace wardwell
