#pragma once

#include <memory>

#include "engine/canvas/graphic.h"

namespace wardwell {

class RenderTexture;
class Sprite;

/// Shows a sprite, or what a camera has drawn into a render texture.
class Picture final : public FilledGraphic {
public:
    enum class Fitting { Contain, Cover, Stretch };

    Fitting Fit = Fitting::Contain;

    void Read(FieldReader& read) override;
    Color GetColor() const override { return _tint; }
    void SetColor(Color color) override { _tint = color; }

    const Sprite* GetSprite() const { return _sprite; }
    /// Null shows nothing.
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    const std::shared_ptr<RenderTexture>& GetTexture() const { return _texture; }
    /// While there is one, it is shown in place of the sprite.
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }

private:
    float NaturalWidth(Rect& rect) override;
    float NaturalHeight(Rect& rect, float innerWidth) override;
    void Paint(Painter& painter, const Rect& rect) override;

    float NaturalLength(const Rect& rect, int axis) const;

    const Sprite* _sprite = nullptr;
    std::shared_ptr<RenderTexture> _texture;
    Color _tint;
};

} // namespace wardwell
