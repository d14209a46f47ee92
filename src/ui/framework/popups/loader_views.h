#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace wardwell {

class Label;

/// Covers the game while something loads.
class UILoaderScreen final : public Component {};

/// A small busy sign with a caption.
class UILoaderThrobber final : public Component {
public:
    void Read(FieldReader& read) override;
    void SetText(std::string_view text);

private:
    Handle<Label> _text;
};

} // namespace wardwell
