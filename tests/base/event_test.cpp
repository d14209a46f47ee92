/*
 * Tests that handlers may subscribe, unsubscribe and even destroy the event during a call.
 */
#include "base/event.h"

#include <gtest/gtest.h>

namespace wardwell {
namespace {

TEST(Event, HandlersMayChangeTheSubscriptionsWhileCalled) {
    Event<int> event;
    std::string heard;
    Subscription first, second, late;
    first = event.Subscribe([&](int) {
        first.Reset();
        second.Reset();
        // A handler added during a call hears only later ones, so Invoke(1) gives "a" and
        // Invoke(2) gives "2".
        late = event.Subscribe([&](int value) { heard += std::to_string(value); });
        heard += "a";
    });
    second = event.Subscribe([&](int) { heard += "b"; });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(heard, "a2");
}

TEST(Event, MayBeDestroyedByItsHandlerAndBeforeItsTokens) {
    auto event = std::make_unique<Event<>>();
    Subscription second;
    const auto first = event->Subscribe([&] {
        // Both tokens outlive the event from here on, and second is reset after it is gone.
        event.reset();
        second.Reset();
    });
    second = event->Subscribe([] { ADD_FAILURE() << "called after it unsubscribed"; });
    event->Invoke();
}

} // namespace
} // namespace wardwell
