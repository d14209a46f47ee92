#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/diagnostics/watches/watchable.h"

namespace wardwell {

/// A line of a dump: a member with its value, or an object with the entries of its members.
struct WatchEntry {
    std::string MemberName;
    std::string MemberType;
    std::string Value;
    std::vector<WatchEntry> ChildMembers;
};

/// Remembers the watched members of each class.
class WatchHandlersCache {
public:
    /// Null when the object's class watches nothing.
    const ContainerWatchHandler* Get(const Watchable& object);

private:
    std::map<std::type_index, ContainerWatchHandler> _handlers;
};

/// Turns an object into the tree of its watched values.
class WatchEntryFactory {
public:
    explicit WatchEntryFactory(WatchHandlersCache& handlersCache) : _handlersCache(handlersCache) {}

    /// Nothing when the object's class watches nothing.
    std::optional<WatchEntry> CreateRootEntry(const Watchable& object);

private:
    WatchEntry Create(const WatchData& data);

    WatchHandlersCache& _handlersCache;
    /// The objects whose entries are being made; one that leads back to itself is named, not dumped again.
    std::vector<const Watchable*> _open;
};

} // namespace wardwell
