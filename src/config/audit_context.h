#pragma once

#include <string>

#include "base/field_reader.h"
#include "config/config_audit.h"
#include "config/i_config_manager.h"

namespace wardwell {

/// Under this context a member works out at once what it would otherwise leave for its first read.
struct AuditContext final : ReadContext {
    AuditContext(const IConfigManager& manager, ConfigReport& report) : Manager(manager), Report(report) {}

    void Warn(const std::string& what) { Report.Warnings.push_back(Place + ": " + what); }

    const IConfigManager& Manager;
    ConfigReport& Report;
    /// The file and row being read.
    std::string Place;
};

} // namespace wardwell
