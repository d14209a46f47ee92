/*
 * Turns the command line into launch options, or into an exit status when the app should not
 * start. Each option with a value registers a callback that checks the text and stores the result
 * directly in the options. A callback rejects a value by throwing, and the one handler around the
 * parse deals with that.
 */
#include "platform/launch_options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/application.h"

namespace wardwell {

namespace {

// Both bounds are allowed. The whole text must be digits, after a minus at most for signed types:
// "12x", " 12" and "+12" give nothing, and so does a number too large for the type.
template <typename T>
std::optional<T> WholeNumber(std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

PixelSize ParseWindowSize(const std::string& text) {
    const auto cross = text.find('x');
    // "540x960" splits into 540 and 960. "540x" leaves an empty height, and "540x960x2" leaves
    // "960x2", so both are refused.
    if (cross != std::string::npos) {
        const auto width = WholeNumber(text.substr(0, cross), 16, 8192);
        const auto height = WholeNumber(text.substr(cross + 1), 16, 8192);
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError("--size", "expected WxH with both from 16 to 8192, such as 540x960");
}

// CLI11 itself would read "010" as octal and wrap "-1" around.
template <typename T>
void AddCount(CLI::App& app, const std::string& name, std::optional<T>& target, const std::string& help) {
    // This runs during the parse, after AddCount has returned. The name is therefore copied, while
    // the target is held by reference and must outlive the parse.
    const auto read = [&target, name](const std::string& text) {
        target = WholeNumber<T>(text, 0, std::numeric_limits<T>::max());
        if (!target) throw CLI::ValidationError(name, "expected a whole number, 0 or more");
    };
    app.add_option_function<std::string>(name, read, help)->type_name("N");
}

void AddPath(CLI::App& app, const std::string& name, const char* kind, std::filesystem::path& target,
             const std::string& help) {
    const auto read = [&target, name](const std::string& text) {
        // An empty path has to be refused, because FrameLoop takes an empty Screenshot to mean
        // that none is wanted.
        if (text.empty()) throw CLI::ValidationError(name, "expected a path");
        target = text;
    };
    app.add_option_function<std::string>(name, read, help)->type_name(kind);
}

} // namespace

std::variant<LaunchOptions, int> ParseLaunchOptions(int argc, const char* const* argv, std::ostream& out,
                                                    std::ostream& errors) {
    LaunchOptions options;
    CLI::App app("Wardwell, an idle hospital game.", "wardwell");
    AddPath(app, "--data-dir", "DIR", options.DataDir, "Where the save and the settings are kept");
    AddPath(app, "--content", "DIR", options.ContentDir, "The game's tables, pictures and sounds");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.Size = ParseWindowSize(text); }, "Window size (540x960)")
        ->type_name("WxH");
    app.add_flag("--headless", options.Headless, "No window and no sound");
    AddCount(app, "--frames", options.Frames, "Run N frames of 1/60 s as fast as possible, then close");
    AddCount(app, "--seed", options.Seed, "Seed every random source");
    AddPath(app, "--screenshot", "FILE", options.Screenshot, "Write the last frame as a PNG");
    auto* dev = app.add_flag("--dev", options.Dev, "Wire in the developer tools");
    app.add_flag("--check-frames", options.CheckFrames,
                 "Compare each frame with one drawn whole, and log those that differ (slow)")
        ->needs(dev);
    app.set_version_flag("--version", Application::Version(), "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as exceptions. CLI11 prints them to `out` and
        // returns 0, which becomes ExitClean; real mistakes go to `errors` and become
        // ExitBadOptions.
        return app.exit(error, out, errors) == 0 ? ExitClean : ExitBadOptions;
    }
    return options;
}

} // namespace wardwell
