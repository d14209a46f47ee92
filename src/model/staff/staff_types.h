#pragma once

#include <string_view>

/// The values of a staff config's `Type`.
namespace wardwell::StaffTypes {
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view Director = "Director";
} // namespace wardwell::StaffTypes
