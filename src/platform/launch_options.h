#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <variant>

#include "platform/display.h"

namespace wardwell {

inline constexpr int ExitClean = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadOptions = 2;

/// How the game was asked to run.
struct LaunchOptions {
    /// Empty for the platform's folder for the app.
    std::filesystem::path DataDir;
    /// Empty to find the content from the executable.
    std::filesystem::path ContentDir;
    PixelSize Size{540, 960};
    bool Headless = false;
    /// When set, time is simulated and the game closes after that many frames.
    std::optional<std::int64_t> Frames;
    /// Whether the date follows the simulated time too. Not for a real save, which would be dated in the future.
    bool SimulatesCalendar = false;
    std::optional<std::uint64_t> Seed;
    std::filesystem::path Screenshot;
    bool Dev = false;
    /// A developer tool: compare each frame on the screen with one drawn plainly, and log those that differ.
    bool CheckFrames = false;
};

/// The options, or the exit status when the command line was answered already (help, version) or is wrong.
std::variant<LaunchOptions, int> ParseLaunchOptions(int argc, const char* const* argv, std::ostream& out,
                                                    std::ostream& errors);

} // namespace wardwell
