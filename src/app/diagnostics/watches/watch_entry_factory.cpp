/*
 * Turns an object into a tree of its watched values. The cache asks a class for its members on the
 * first visit and keeps the answer, and the two creating methods call each other for nested
 * objects. A stack of the objects under way ends cycles.
 */
#include "app/diagnostics/watches/watch_entry_factory.h"

#include <algorithm>

#include "base/scope_exit.h"

namespace wardwell {

const ContainerWatchHandler* WatchHandlersCache::Get(const Watchable& object) {
    const auto [entry, isNew] = _handlers.try_emplace(typeid(object));
    if (isNew) object.DeclareWatches(entry->second);
    // A class that watches nothing keeps its empty entry, so it is not asked again. Map entries
    // stay in place, so this pointer outlives insertions made for nested objects.
    return entry->second.GetMembers().empty() ? nullptr : &entry->second;
}

std::optional<WatchEntry> WatchEntryFactory::CreateRootEntry(const Watchable& object) {
    const auto* handler = _handlersCache.Get(object);
    // If A watches B and B watches A, the inner A is already open and becomes a plain line with
    // its text.
    if (!handler || std::ranges::find(_open, &object) != _open.end()) return std::nullopt;
    _open.push_back(&object);
    const ScopeExit close([this] { _open.pop_back(); });

    const auto className = TypeName(typeid(object));
    WatchEntry entry{className, className};
    for (const auto& member : handler->GetMembers()) entry.ChildMembers.push_back(Create(member(object)));
    return entry;
}

WatchEntry WatchEntryFactory::Create(const WatchData& data) {
    const auto nested = data.Nested ? CreateRootEntry(*data.Nested) : std::nullopt;
    return nested.value_or(WatchEntry{data.MemberName, data.MemberType, data.Text});
}

} // namespace wardwell
