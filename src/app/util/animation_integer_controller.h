#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/animator.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

/// Sets one integer parameter of an animator when it is asked to.
class AnimationIntegerController final : public Component {
public:
    void Read(FieldReader& read) override { read("animator", _animator)("key", _key)("value", _value); }

    void SetInteger() { _animator->SetInteger(_key, _value); }

private:
    Handle<Animator> _animator;
    std::string _key;
    std::int32_t _value = 0;
};

} // namespace wardwell
