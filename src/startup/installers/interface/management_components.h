#pragma once

namespace wardwell {

class ComponentRegistry;

/// The management window with its pages, and the windows that move the hospital.
void RegisterManagementComponents(ComponentRegistry& components);

} // namespace wardwell
