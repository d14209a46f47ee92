/*
 * Looks the key up anew on each call, and answers a missing row with a marker text instead of an
 * error.
 */
#include "app/services/localization/localization_manager.h"

#include "config/assets/localization_configs.h"
#include "config/i_config_manager.h"

namespace wardwell {

std::string LocalizationManager::GetText(std::string_view key) const {
    const auto* row = _configManager.LocalizationTable().Find(key);
    return row ? row->Text() : std::string(NoLocalization);
}

} // namespace wardwell
