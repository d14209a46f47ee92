#pragma once

#include <optional>

#include "engine/canvas/graphic.h"

namespace wardwell {

/// All that a panel looks like. As a template field it takes the same keys as a Panel, so a theme style fits both.
struct PanelLook {
    Color Tint;
    /// The colour at the lower edge, for a gradient.
    std::optional<Color> Bottom;
    /// Of the upper and of the lower corners; anything above half the shorter side gives round ends.
    Vec2 Radius{0};
    /// The height of a darker edge below it, which makes it look like a key.
    float Lip = 0;
    Outline Border;
    Shadow Shade;

    void Read(FieldReader& read);
};

/// A rounded rectangle. On the screen it keeps pointers from whatever lies beneath it.
class Panel final : public FilledGraphic {
public:
    PanelLook Look;

    void Read(FieldReader& read) override;
    Color GetColor() const override { return Look.Tint; }
    /// Ends a gradient.
    void SetColor(Color color) override;

private:
    void Paint(Painter& painter, const Rect& rect) override;
    bool StopsPointer() const override { return true; }
};

} // namespace wardwell
