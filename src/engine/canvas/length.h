#pragma once

namespace wardwell {

/// A rule for the width or the height of a rectangle.
struct Length {
    enum class Rule {
        /// Fills its place; along a row or a column, fits its content and yields when room is short.
        Auto,
        Fixed,
        /// As large as its content.
        Fit,
        /// Fills its place; along a row or a column, takes an equal share of what the others leave.
        Fill,
        /// A fraction of the parent's inside.
        Share,
    };

    Rule Kind = Rule::Auto;
    float Value = 0;

    Length() = default;
    Length(float units) : Kind(Rule::Fixed), Value(units) {}
    Length(Rule kind, float value = 0) : Kind(kind), Value(value) {}
};

/// A rule for each axis; 0 is the width.
struct Lengths {
    Length Width, Height;

    const Length& operator[](int axis) const { return axis == 0 ? Width : Height; }
};

} // namespace wardwell
