/*
 * Reads alignments, lengths, insets and fill directions from JSON, where the type of a value or
 * the size of an array decides which written form applies.
 */
#include "engine/canvas/canvas_fields.h"

#include "base/json.h"

namespace wardwell {
namespace {

// A type of its own lets the reader choose the overload that knows names, while a plain `Vec2` is
// still read as numbers.
struct AlignmentField {
    Vec2& Point;
};

void ReadValue(const Json& json, AlignmentField& field, ReadContext& context) {
    if (!json.is_string()) return ReadValue(json, field.Point, context);
    const int index = ReadNameIndex(
        json, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The order of the names matters, three to a row from the bottom up: "top" is 7, so column 1
    // and row 2 give (0.5, 1).
    field.Point = Vec2(index % 3, index / 3) / 2.f;
}

} // namespace

void ReadAlignment(FieldReader& read, std::string_view key, Vec2& point) {
    AlignmentField field{point};
    read(key, field);
}

void ReadValue(const Json& json, Length& value, ReadContext&) {
    if (json.is_number()) {
        value = json.get<float>();
    } else if (const auto text = ReadJson<std::string>(json); text.ends_with('%')) {
        // "50%" becomes a share of 0.5.
        value = {Length::Rule::Share, ReadJson<float>(ParseJson(text.substr(0, text.size() - 1))) / 100};
    } else {
        // Must stay in the order of the names below.
        constexpr Length::Rule rules[] = {Length::Rule::Auto, Length::Rule::Fit, Length::Rule::Fill};
        value = rules[ReadNameIndex(json, {"auto", "fit", "fill"})];
    }
}

void ReadValue(const Json& json, Lengths& value, ReadContext& context) {
    if (json.is_array() && json.size() != 2) ThrowWrongType(json, "a length or two lengths");
    // A single length serves as both width and height.
    ReadValue(json.is_array() ? json[0] : json, value.Width, context);
    ReadValue(json.is_array() ? json[1] : json, value.Height, context);
}

void ReadValue(const Json& json, Insets& value, ReadContext& context) {
    if (json.is_array() && json.size() > 2) {
        Vec4 edges;
        ReadValue(json, edges, context);
        // Written as left, top, right, bottom, which is not the order of the fields.
        value = {.Top = edges[1], .Right = edges[2], .Bottom = edges[3], .Left = edges[0]};
    } else {
        Vec2 axes;
        ReadValue(json, axes, context);
        // [10, 20] gives 10 at the left and right and 20 at the top and bottom.
        value = {axes.y, axes.x, axes.y, axes.x};
    }
}

void ReadValue(const Json& json, Fill::Way& value, ReadContext&) {
    ReadName(json, value, {"right", "left", "up", "down", "radial"});
}

} // namespace wardwell
