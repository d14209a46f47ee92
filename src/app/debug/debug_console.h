#pragma once

#include <memory>
#include <string_view>

#include "app/debug/debug_service.h"
#include "engine/scene/component.h"

namespace wardwell {

class ISceneObjectInstantiator;

/// The component through which a console's template is opened and closed.
class DebugConsoleComponentWrapper : public Component, public IDebugConsole {};

/// The shipped wrapper. No console package is built in, so it has nothing to show.
class DebugConsoleSdkWrapper final : public DebugConsoleComponentWrapper {
public:
    void OpenWindow() override {}
    void CloseWindow() override {}
};

/// Stands for a console that may be missing.
class DebugConsoleProxy final : public IDebugConsole {
public:
    explicit DebugConsoleProxy(DebugConsoleComponentWrapper* console) : _console(console) {}

    void OpenWindow() override;
    void CloseWindow() override;

private:
    Handle<DebugConsoleComponentWrapper> _console;
};

/// Makes the one console, when it is first asked for.
class DebugConsoleFactory {
public:
    static constexpr std::string_view ConsoleTemplatePath = "DebugServices/DebugConsole";

    explicit DebugConsoleFactory(ISceneObjectInstantiator& instantiator) : _instantiator(instantiator) {}

    IDebugConsole& Create();

private:
    ISceneObjectInstantiator& _instantiator;
    std::unique_ptr<DebugConsoleProxy> _console;
};

/// Costs nothing until a script asks for the console.
class DebugService final : public IDebugService {
public:
    explicit DebugService(DebugConsoleFactory& consoleFactory) : _consoleFactory(consoleFactory) {}

    IDebugConsole& Console() override { return _consoleFactory.Create(); }

private:
    DebugConsoleFactory& _consoleFactory;
};

} // namespace wardwell
