#pragma once

#include <string_view>

namespace wardwell {

class CabinetEntity;
class ICommandHandler;

/// Puts a staff member on duty: in the cabinet or, without one, as the director.
void SetStaff(ICommandHandler& commandHandler, std::string_view staffId, const CabinetEntity* targetCabinet);

} // namespace wardwell
