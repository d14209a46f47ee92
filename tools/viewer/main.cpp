/*
 * Reads the command line into ViewerOptions, gives the run a temporary data folder, and turns the
 * result of SavePicture into an exit code.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/error.h"
#include "base/scope_exit.h"
#include "viewer.h"

int main(int argc, char** argv) {
    wardwell::ViewerOptions options{.Launch = {.Headless = true, .Frames = 0, .Screenshot = "view.png"}};
    std::pair size(900, 900);
    std::vector<std::pair<std::string, float>> parameters;

    CLI::App app("Draws templates and models to a PNG file, without the game.");
    // Has to come before the options, since they take over these defaults as they are added.
    app.option_defaults()->always_capture_default();
    app.add_option("paths", options.Paths, "Resource paths of templates, models or folders")->required();
    app.add_option("-o,--out", options.Launch.Screenshot, "The picture to write");
    app.add_option("--content", options.Launch.ContentDir, "The content folder");
    // Given as 640x480, it fills the pair with 640 and 480; the range holds for both numbers.
    app.add_option("--size", size, "WxH in pixels")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--pitch", options.Pitch, "Degrees that the camera looks down");
    app.add_option("--yaw", options.Yaw, "Degrees that the camera is turned; 180 looks a figure in the face");
    app.add_option("--zoom", options.Zoom, "Half the height of the view; fitted if left out");
    app.add_option("--at", options.LookAt, "X,Z of the point in the middle, with --zoom")->delimiter(',');
    app.add_option("--background", options.Background, "Colour");
    app.add_option("--seconds", options.Seconds, "How long things run before the picture");
    app.add_option("--animator", options.Animator, "An animator for bare models");
    app.add_option("--state", options.States, "Animator states, one copy for each")->delimiter(',');
    app.add_option("--set", parameters, "An animator parameter, as NAME=VALUE")->delimiter('=');
    app.add_option("--show", options.Show, "Objects to activate")->delimiter(',');
    app.add_option("--hide", options.Hide, "Objects to deactivate")->delimiter(',');
    // Returns from main on a request for help or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Inserting keeps the first value of a repeated name: A=1 followed by A=2 leaves 1.
    options.Parameters.insert(parameters.begin(), parameters.end());
    options.Launch.Size = {size.first, size.second};
    // A data folder of its own keeps it away from the player's, and from other viewers.
    options.Launch.DataDir = std::filesystem::temp_directory_path() / ("wardwell-viewer-" + std::to_string(getpid()));
    // Set up before the drawing starts, so the folder goes on success, failure and exception
    // alike. By then SavePicture has returned and its platform is gone.
    const wardwell::ScopeExit removeData([&] { std::filesystem::remove_all(options.Launch.DataDir); });
    try {
        return wardwell::SavePicture(options) ? wardwell::ExitClean : wardwell::ExitFailure;
    } catch (...) {
        std::cerr << wardwell::DescribeError(std::current_exception()) << '\n';
        return wardwell::ExitFailure;
    }
}
