#pragma once

#include <memory>

#include "support/game/test_game.h"

namespace wardwell {

class CabinetEntity;

/// The city with all six departments, so the cabinet window has all its pages, and money for every upgrade.
class RichCity : public TestGame {
public:
    explicit RichCity(bool graphics = false);

    std::shared_ptr<CabinetEntity> Checkup() const;
    /// With the frame that starts the window and lays it out.
    void OpenWindow();
    /// In seconds, until the picture is done.
    double DrawnFrame();
    /// The same, with what is left of the frame's time given to the work that waits for it, as a frame of play gives
    /// it before it is shown.
    double PlayedFrame();

private:
    double Frame(bool idle);
};

} // namespace wardwell
