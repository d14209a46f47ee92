/*
 * Reads a particle style from a template and refuses values that the simulation cannot work with.
 */
#include "engine/particles/particle_style.h"

#include "engine/templates/template_fields.h"

namespace wardwell {

void ParticleStyle::Read(FieldReader& read) {
    read("shape", Form)("color", Colors.front())("colors", Colors);
    read("burst", Burst)("rate", Rate)("delay", Delay)("duration", Duration)("loop", Loops);
    read("area", Area)("direction", Direction)("spread", Spread);
    read("life", Life)("speed", Speed)("size", Size)("spin", Spin);
    read("gravity", Gravity)("drag", Drag)("orbit", Orbit)("grow", Grow)("fade", Fade);
    // Spawning picks from the colours by index, and ages are divided by the life, so neither may
    // be empty or zero.
    if (Colors.empty()) throw JsonError("colors: there must be one at least");
    if (Duration <= 0 || Life.x <= 0 || Life.y <= 0) throw JsonError("the duration and the life must be above 0");
}

} // namespace wardwell
