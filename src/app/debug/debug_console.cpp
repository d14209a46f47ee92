/*
 * Creates the console from its template on the first request and returns the same proxy from then
 * on, whose window calls do nothing when the component is missing.
 */
#include "app/debug/debug_console.h"

#include "app/util/scene_object_instantiator.h"

namespace wardwell {

void DebugConsoleProxy::OpenWindow() {
    if (_console) _console->OpenWindow();
}

void DebugConsoleProxy::CloseWindow() {
    if (_console) _console->CloseWindow();
}

IDebugConsole& DebugConsoleFactory::Create() {
    if (!_console) {
        const auto& object = _instantiator.Instantiate(ConsoleTemplatePath, nullptr);
        _console = std::make_unique<DebugConsoleProxy>(object.GetInChildren<DebugConsoleComponentWrapper>());
    }
    return *_console;
}

} // namespace wardwell
