#pragma once

#include "engine/scene/handle.h"

namespace wardwell {

class ILogsUploadService;
class ISceneObjectInstantiator;
class UIWindowCheats;

/// The way into the developer tools. It exists only in a run with `--dev`.
class DeveloperTools {
public:
    DeveloperTools(ISceneObjectInstantiator& instantiator, ILogsUploadService& logs)
        : _instantiator(instantiator), _logs(logs) {}

    void ShowWindowCheats();

private:
    ISceneObjectInstantiator& _instantiator;
    ILogsUploadService& _logs;
    Handle<UIWindowCheats> _window;
};

} // namespace wardwell
