#pragma once

#include <string>

#include "config/assets/localization_configs.h"

namespace wardwell {

/// The text of a row that the tables may leave out.
inline std::string TextOrEmpty(const LocalizationConfig* text) {
    return text ? text->Text() : std::string();
}

} // namespace wardwell
