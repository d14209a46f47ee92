#pragma once

#include "support/headless/headless_game.h"

namespace wardwell {

/// The shipped tables without a screen: on a floor plan without geometry whose walks are about as long as the real
/// ones, and with the commands that act on the presentation doing nothing.
class ShippedHospital : public HeadlessGame {
public:
    ShippedHospital();

    /// Closes the game, and starts it again from its save after some milliseconds away.
    void ComeBackAfter(std::int64_t absence);
};

} // namespace wardwell
