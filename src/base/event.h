#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wardwell {

/// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept {
        _cancel.swap(other._cancel);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }
    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

/// The subscriptions of one owner, ended together.
using Subscriptions = std::vector<Subscription>;

/// Calls its handlers in the order of subscription. A handler may subscribe, unsubscribe or destroy the event:
/// one added during a call waits for the next, and one removed during a call is not called.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) const {
        if (!_slots) _slots = std::make_shared<Slots>();
        const auto& slot = _slots->emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
        return Subscription([weakSlots = std::weak_ptr(_slots), weakSlot = std::weak_ptr(slot)] {
            const auto ended = weakSlot.lock();
            if (!ended) return;
            ended->Subscribed = false;
            if (const auto slots = weakSlots.lock()) std::erase(*slots, ended);
        });
    }

    void Invoke(Arguments... arguments) const {
        if (!HasHandlers()) return;
        for (const auto& slot : Slots(*_slots))
            if (slot->Subscribed) slot->Call(arguments...);
    }

    bool HasHandlers() const { return _slots && !_slots->empty(); }

    /// Ends every subscription.
    void Clear() {
        if (const auto slots = std::exchange(_slots, nullptr))
            for (const auto& slot : *slots) slot->Subscribed = false;
    }

private:
    struct Slot {
        Handler Call;
        bool Subscribed = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    mutable std::shared_ptr<Slots> _slots;
};

} // namespace wardwell
