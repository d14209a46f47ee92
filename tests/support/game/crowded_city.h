#pragma once

#include <string_view>

#include "support/game/test_game.h"

namespace wardwell {

/// The city with every department at its last tier, and patients sent in until there is a crowd.
class CrowdedCity : public TestGame {
public:
    static constexpr std::size_t CrowdSize = 150;

    explicit CrowdedCity(bool graphics = false, std::uint64_t seed = 1);

    void Refill();
    /// A frame without its drawing.
    void Think(int framesPerSecond = 60);

private:
    void RunBonus(std::string_view key);
    void Build(std::string_view key);
};

} // namespace wardwell
