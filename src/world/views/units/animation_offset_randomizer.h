#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace wardwell {

class Animator;
struct CosmeticRandom;

/// Shifts the loops of animators by chance, so that copies of one animation do not move in lockstep.
class AnimationOffsetRandomizer final : public Component {
public:
    explicit AnimationOffsetRandomizer(CosmeticRandom& random) : _random(random) {}
    void Read(FieldReader& read) override;

private:
    void Start() override;

    CosmeticRandom& _random;
    float _startingOffset = 0;
    float _randomizingInterval = .1f;
    std::vector<Handle<Animator>> _animators;
};

} // namespace wardwell
