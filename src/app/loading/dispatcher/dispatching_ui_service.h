#pragma once

#include <memory>
#include <vector>

#include "app/loading/dispatcher/node_dispatching_service.h"

namespace wardwell {

/// Shows the loader screen or the throbber that the main dispatcher's entries ask for.
class DispatchingUiService {
public:
    DispatchingUiService(const NodeDispatchingServiceMain& dispatcher, Lazy<ILoaderWindows> windows,
                         const IConfigManager& configManager, UpdateFrameService::IFactory& hookFactory)
        : _dispatcher(dispatcher),
          _windows(std::move(windows)),
          _configManager(configManager),
          _hookFactory(hookFactory) {}

    void Start();
    /// A view that is on screen stays.
    void Dispose() { _hook.reset(); }

private:
    using EntryPtr = NodeDispatchingServiceBase::EntryPtr;

    void UpdateUI();
    EntryPtr EntryToShow() const;
    SceneObject& CreateView(LoaderStyle style);

    const NodeDispatchingServiceMain& _dispatcher;
    Lazy<ILoaderWindows> _windows;
    const IConfigManager& _configManager;
    UpdateFrameService::IFactory& _hookFactory;
    EntryPtr _shown;
    Handle<SceneObject> _view;
    std::unique_ptr<UpdateFrameService> _hook;
};

} // namespace wardwell
