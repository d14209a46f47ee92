#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/loading/steps/bt_node.h"

namespace wardwell {

class IDispatchingErrorHandler;

/// What the player sees while an entry is queued.
enum class LoaderStyle { None, Screen, BuyThrobberStep1, BuyThrobberStep2 };

/// One request to a dispatcher.
struct DispatchingDataEntry {
    BtDataPtr Data;
    LoaderStyle Style = LoaderStyle::None;
    /// Null for the dispatcher's own.
    std::shared_ptr<IDispatchingErrorHandler> DispatchingErrorHandler;
    /// May be empty. It runs frames later, when whoever asked may be gone.
    std::function<void(const BtResult&)> DoneAction;
};

/// Holds requests, oldest first, until their dispatcher's next frame.
class DispatchingServiceBufferBase {
public:
    void StartLoading(DispatchingDataEntry entry) { _entries.push_back(std::move(entry)); }

    std::optional<DispatchingDataEntry> Pop() {
        if (_entries.empty()) return std::nullopt;
        auto entry = std::move(_entries.front());
        _entries.pop_front();
        return entry;
    }

protected:
    ~DispatchingServiceBufferBase() = default;

private:
    std::deque<DispatchingDataEntry> _entries;
};

/// For work that the player waits for, and whose failure the player is told of.
class DispatchingServiceBufferMain final : public DispatchingServiceBufferBase {};

/// For work that the player never sees.
class DispatchingServiceBufferBackground final : public DispatchingServiceBufferBase {};

} // namespace wardwell
