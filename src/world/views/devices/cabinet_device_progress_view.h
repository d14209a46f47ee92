#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace wardwell {

class FilledGraphic;

/// The bar over a device, which shows only while there is progress.
class CabinetDeviceProgressView final : public Component {
public:
    static constexpr std::string_view TemplatePath = "UI/World-HUD/CabinetDeviceProgressView";

    void Read(FieldReader& read) override;
    void SetProgress(float progress);

private:
    Handle<FilledGraphic> _fillImage;
};

} // namespace wardwell
