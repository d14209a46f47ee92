#pragma once

#include "engine/canvas/widget.h"
#include "engine/scene/color.h"

namespace wardwell {

/// A line along the edge of a panel or of a text's letters.
struct Outline {
    Color Tint{0, 0, 0, 1};
    float Width = 0;

    void Read(FieldReader& read);
};

/// A soft copy beneath a panel or a text.
struct Shadow {
    Color Tint{0, 0, 0, 0};
    Vec2 Offset{0, -6};
    float Blur = 0;

    void Read(FieldReader& read);
};

/// Something visible on a canvas: a Panel, a Picture or a Label.
class Graphic : public Widget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// A graphic that can be shown in part, as a bar or a dial: a Panel or a Picture.
class FilledGraphic : public Graphic {
public:
    void Read(FieldReader& read) override;

    float FillAmount() const { return _fill.Amount; }
    /// Limited to 0..1; what is not a number counts as 0.
    void SetFillAmount(float amount) { _fill.Amount = amount > 0 ? std::min(amount, 1.f) : 0; }

protected:
    const Fill& GetFill() const { return _fill; }

private:
    Fill _fill;
};

} // namespace wardwell
