/*
 * Walks a tree of watched values depth first, each parent before its children, and gives a fixed
 * sentence when there is no root.
 */
#include "app/diagnostics/exception_context.h"

namespace wardwell {
namespace {

void AppendEntry(std::string& text, const WatchEntry& entry, const std::string& prefix) {
    text += prefix + entry.MemberName + ":" + entry.MemberType + " = " + entry.Value + "\n";
    for (const auto& child : entry.ChildMembers) AppendEntry(text, child, prefix + "\t");
}

} // namespace

std::string ExceptionContextFormatter::FormatEntries(const WatchEntry& rootEntry) const {
    // Starts on a new line, because HandlerContextException appends the dump directly to its
    // message.
    std::string text = "\n";
    AppendEntry(text, rootEntry, "");
    return text;
}

std::string ExceptionContext::GetContext() const {
    return _root ? _formatter.FormatEntries(*_root) : "Root Entry of Watchers is Empty!";
}

} // namespace wardwell
