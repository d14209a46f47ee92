/*
 * Gives each animator a random cycle offset once, at Start.
 */
#include "world/views/units/animation_offset_randomizer.h"

#include "engine/animation/animator.h"
#include "engine/templates/template_fields.h"
#include "world/views/appearance/cosmetic_random.h"

namespace wardwell {

void AnimationOffsetRandomizer::Read(FieldReader& read) {
    read("startingOffset", _startingOffset)("randomizingInterval", _randomizingInterval)("animators", _animators);
}

void AnimationOffsetRandomizer::Start() {
    // Empty handles are skipped. Each animator draws its own number: a start of 0 and an interval
    // of .1 give offsets from 0 to .1.
    for (const auto& animator : _animators)
        if (animator)
            animator->SetFloat("CycleOffset", _startingOffset + _random.Source.Float(0, _randomizingInterval));
}

} // namespace wardwell
