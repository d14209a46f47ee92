#pragma once

#include <string_view>

namespace wardwell {

class TestGame;

/// Taps the first object at the path that a finger can reach and that is not greyed out; false when there is none.
bool TapIfOffered(TestGame& game, std::string_view path);

/// Reads dialogs to their end and closes windows and popups as a player would; false when the HUD does not come free.
[[nodiscard]] bool ReturnToHud(TestGame& game);

} // namespace wardwell
