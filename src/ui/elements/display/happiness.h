#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace wardwell {

class Graphic;
class Picture;
class Sprite;
struct HappinessThresholdConfig;

/// Rates a value by how many thresholds it has reached, and shows the look of that grade.
class HappinessDisplay : public Component {
public:
    /// Shows the value 0.
    void Setup(const HappinessThresholdConfig* config);
    /// Fails before `Setup`.
    void SetHappinessValue(float value);

private:
    virtual std::size_t Grades() const = 0;
    virtual void Show(std::size_t grade) = 0;

    const HappinessThresholdConfig* _thresholdConfig = nullptr;
};

/// A face for each grade.
class UISmile final : public HappinessDisplay {
public:
    void Read(FieldReader& read) override;

private:
    std::size_t Grades() const override { return _sprites.size(); }
    void Show(std::size_t grade) override;

    std::vector<const Sprite*> _sprites;
    Handle<Picture> _image;
};

/// A colour for each grade.
class UIHappinessColorStatus final : public HappinessDisplay {
public:
    void Read(FieldReader& read) override;

private:
    std::size_t Grades() const override { return _colors.size(); }
    void Show(std::size_t grade) override;

    std::vector<Color> _colors;
    Handle<Graphic> _graphic;
};

} // namespace wardwell
