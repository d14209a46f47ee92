#pragma once

#include "app/loading/steps/bt_node.h"
#include "base/lazy.h"

namespace wardwell {

class IAdsService;
class IAdsWindows;
class IConfigManager;
class ITimeSource;
struct ContentUpdateServices;

/// Writes the progress of queues to the log.
class DispatcherAnalytics final : public IBtAnalytics {
public:
    void TrackEvent(std::string_view message) override;
};

/// Knows the step for each kind of record.
class DispatcherNodeFactory final : public IBtNodeFactory {
public:
    DispatcherNodeFactory(Lazy<IAdsService> ads, Lazy<IAdsWindows> windows, Lazy<ContentUpdateServices> contentUpdate,
                          const IConfigManager& configManager, const ITimeSource& time)
        : _ads(std::move(ads)),
          _windows(std::move(windows)),
          _contentUpdate(std::move(contentUpdate)),
          _configManager(configManager),
          _time(time) {}

    BtNodePtr Create(const BtDataPtr& data) override;
    IBtAnalytics& Analytics() { return _analytics; }

private:
    Lazy<IAdsService> _ads;
    Lazy<IAdsWindows> _windows;
    Lazy<ContentUpdateServices> _contentUpdate;
    const IConfigManager& _configManager;
    const ITimeSource& _time;
    DispatcherAnalytics _analytics;
};

/// The dispatchers' factory. It makes queues and callbacks itself, so that their children pass through it as well.
class HookDispatcherNodeFactory final : public IBtNodeFactory {
public:
    explicit HookDispatcherNodeFactory(DispatcherNodeFactory& inner) : _inner(inner) {}

    BtNodePtr Create(const BtDataPtr& data) override;

private:
    DispatcherNodeFactory& _inner;
};

} // namespace wardwell
