#pragma once

#include <string>

namespace wardwell {

/// Puts a message on the screen, where there is one, and waits until the player has read it.
void ShowErrorBox(const std::string& message);

} // namespace wardwell
