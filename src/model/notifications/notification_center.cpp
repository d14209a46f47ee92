/*
 * Collects notifications by sender and delivers them in batches, while observers hear of each one
 * as soon as it is added. AddNotification tells the observers and then queues; FireAll hands each
 * sender's batch to the listeners of that sender until the queue stays empty. Receivers are held
 * by weak reference, so a dead one is skipped. Emptied containers go back to a shared cache for
 * the next batch.
 */
#include "model/notifications/notification_center.h"

#include <algorithm>
#include <ranges>

#include "base/scope_exit.h"

namespace wardwell {
namespace {

template <class Receiver>
void Forget(std::vector<std::weak_ptr<Receiver>>& receivers, const Receiver& receiver) {
    // Entries whose receiver has died are swept out along with the one asked for.
    std::erase_if(receivers, [&](const auto& held) { return held.expired() || held.lock().get() == &receiver; });
}

template <class Receiver>
bool Holds(const std::vector<std::weak_ptr<Receiver>>& receivers, const Receiver& receiver) {
    return std::ranges::any_of(receivers, [&](const auto& held) { return held.lock().get() == &receiver; });
}

} // namespace

// The result belongs to the container and is gone once the batch has been delivered, so a listener
// must not keep it.
const INotification* NotificationContainer::First(std::string_view name) const {
    const auto found = std::ranges::find(_list, name, &INotification::Name);
    return found == _list.end() ? nullptr : found->get();
}

std::deque<std::unique_ptr<NotificationContainer>>& NotificationContainer::Cache() {
    static std::deque<std::unique_ptr<NotificationContainer>> cache;
    return cache;
}

std::unique_ptr<NotificationContainer> NotificationContainer::Get() {
    if (Cache().empty()) return std::make_unique<NotificationContainer>();
    auto container = std::move(Cache().front());
    Cache().pop_front();
    return container;
}

void NotificationContainer::Free(std::unique_ptr<NotificationContainer> container) {
    // With the cache full, the container is simply destroyed on return. One that is kept is
    // emptied first, as Get hands it out unchanged.
    if (!container || Cache().size() >= CacheCapacity) return;
    container->_list.clear();
    Cache().push_back(std::move(container));
}

void NotificationCenter::AddNotification(const NotificationSender* sender, NotificationPtr notification) {
    if (!sender) return;
    // Taken before the observers run, so the sender is not needed after them. A notification that
    // an observer posts meanwhile is queued ahead of this one.
    const auto senderId = sender->SenderId();
    TellObservers(*sender, *notification);
    BatchOf(senderId).Add(std::move(notification));
}

void NotificationCenter::TellObservers(const NotificationSender& sender, const INotification& notification) {
    std::erase_if(_observers, [](const auto& observer) { return observer.expired(); });
    // An observer may add or remove observers, so walk a copy.
    const auto observers = _observers;
    // Newest first. The check against the live list skips an observer that an earlier one has just
    // removed; one added during the walk hears only later notifications.
    for (const auto& held : std::views::reverse(observers))
        if (auto* observer = held.lock().get(); observer && Holds(_observers, *observer))
            observer->OnNotification(sender, notification);
}

NotificationContainer& NotificationCenter::BatchOf(NotificationSenderId sender) {
    // Posts from A, B and A make two batches: A with two notifications, then B with one. Order
    // across senders is thus that of their first posts.
    const auto found = std::ranges::find(_notifications, sender, &Batch::Sender);
    if (found != _notifications.end()) return *found->Container;
    return *_notifications.emplace_back(Batch{sender, NotificationContainer::Get()}).Container;
}

void NotificationCenter::FireAll() {
    // A listener may cause a nested call; it returns here, and the outer loop picks up whatever
    // was queued.
    if (_firing) return;
    _firing = true;
    // Runs on a throw too; otherwise the flag would stay set and nothing would be delivered again.
    // The rest of the current round is then dropped, while newly queued batches wait for the next
    // call.
    const ScopeExit finish([this] {
        _sendingListeners.clear();
        _sendingNotifications.clear();
        _firing = false;
    });

    while (!_notifications.empty()) {
        // Leaves the queue empty, so posts made during delivery form new batches for another
        // round.
        _sendingNotifications.swap(_notifications);
        for (auto& batch : _sendingNotifications) {
            Deliver(batch);
            NotificationContainer::Free(std::move(batch.Container));
        }
        _sendingNotifications.clear();
    }
}

void NotificationCenter::Deliver(const Batch& batch) {
    const auto found = _listeners.find(batch.Sender);
    if (found == _listeners.end()) return;
    // A copy, because a listener may add or remove listeners while the batch goes round.
    _sendingListeners = found->second;
    for (const auto& held : _sendingListeners)
        if (auto* listener = held.lock().get()) listener->OnNotification(batch.Sender, *batch.Container);
}

void NotificationCenter::AddListener(NotificationSenderId target, INotificationListener& listener) {
    if (target == NotificationSenderId::None) return;
    auto& listeners = _listeners[target];
    if (!Holds(listeners, listener)) listeners.push_back(NotificationReceiver::WeakReference(listener));
}

void NotificationCenter::RemoveListener(NotificationSenderId target, INotificationListener& listener) {
    const auto found = _listeners.find(target);
    if (found == _listeners.end()) return;
    Forget(found->second, listener);
    // Drops the entry of a sender without listeners, so the map does not collect empty lists.
    if (found->second.empty()) _listeners.erase(found);
}

void NotificationCenter::AddObserver(INotificationObserverTarget& target) {
    // There is no check for duplicates as in AddListener: an observer added twice is told twice,
    // and one RemoveObserver drops both entries.
    _observers.push_back(NotificationReceiver::WeakReference(target));
}

void NotificationCenter::RemoveObserver(INotificationObserverTarget& target) {
    Forget(_observers, target);
}

} // namespace wardwell
