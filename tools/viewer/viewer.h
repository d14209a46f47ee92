#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/launch_options.h"

namespace wardwell {

/// What to show, and how to look at it.
struct ViewerOptions {
    /// Resource paths of templates or models, or of folders of them. Several stand side by side.
    std::vector<std::string> Paths;
    LaunchOptions Launch;

    float Pitch = 40;
    float Yaw = 45;
    /// Half the height of the view; without it the view is fitted to the models.
    std::optional<float> Zoom;
    std::pair<float, float> LookAt{0, 0};
    std::string Background = "#cfe8dc";

    float Seconds = 0.5f;
    /// The resource path of an animator for bare models.
    std::string Animator;
    /// With several, every path is shown once in each.
    std::vector<std::string> States;
    std::map<std::string, float> Parameters;
    std::vector<std::string> Show;
    std::vector<std::string> Hide;
};

/// Draws content without the game, and saves the picture. Answers whether it ran without errors.
bool SavePicture(const ViewerOptions& options);

} // namespace wardwell
