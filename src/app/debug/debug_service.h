#pragma once

namespace wardwell {

/// The in-game console of a development build.
class IDebugConsole {
public:
    virtual ~IDebugConsole() = default;
    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
};

/// Gives scripts access to the developer aids.
class IDebugService {
public:
    virtual ~IDebugService() = default;
    virtual IDebugConsole& Console() = 0;
};

} // namespace wardwell
