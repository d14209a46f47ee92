/*
 * Checks who hears a posted notification, when and in what order. Post calls the observers before
 * it returns, while a sender's listeners wait for FireAll, which hands them their notifications in
 * a batch. The stubs turn a delivery into a mark appended to one shared string, so a single
 * comparison shows both the order and the number of calls. The later tests change the set of
 * hearers or throw in the middle of a delivery.
 */
#include "model/notifications/notification_center.h"

#include <functional>
#include <optional>

#include "model/notifications/notifications.h"
#include "support/base/throws.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Sender final : NotificationSender {};

struct Listener final : INotificationListener {
    explicit Listener(std::function<void()> hear) : Hear(std::move(hear)) {}
    void OnNotification(NotificationSenderId, const INotificationContainer&) override { Hear(); }
    std::function<void()> Hear;
};

struct Observer final : INotificationObserverTarget {
    explicit Observer(std::function<void()> hear) : Hear(std::move(hear)) {}
    void OnNotification(const NotificationSender&, const INotification&) override { Hear(); }
    std::function<void()> Hear;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    std::function<void()> Note(char mark) {
        return [this, mark] { Heard += mark; };
    }

    NotificationCenter Center;
    Sender First;
    Sender Second;
    std::string Heard;
};

TEST_F(NotificationCenterTest, ObserversHearAtOnceLatestFirstAndListenersLaterInOrder) {
    Observer a(Note('a')), b(Note('b'));
    Listener x(Note('x')), y(Note('y')), z(Note('z'));
    Center.AddObserver(a);
    Center.AddObserver(b);
    Center.AddListener(First.SenderId(), x);
    Center.AddListener(First.SenderId(), y);
    Center.AddListener(First.SenderId(), x);
    Center.AddListener(Second.SenderId(), z);

    // Three posts run the observers three times, b before a since b was added last. Second was
    // posted first, so its z comes before First's x and y. Its two notifications reach z in one
    // call, and x is called once although it was added twice.
    Center.Post<NotificationChanged>(Second);
    Center.Post<NotificationChanged>(First);
    Center.Post<NotificationChanged>(Second);
    EXPECT_EQ(Heard, "bababa");
    Center.FireAll();
    EXPECT_EQ(Heard, "bababazxy");
}

TEST_F(NotificationCenterTest, ABatchKeepsPostingOrderAndIsDroppedWhenNobodyListens) {
    // Nobody listens to First yet, so this FireAll discards the notification and the recorder
    // added below must not find it.
    Center.Post<NotificationDeviceProfit>(First);
    Center.FireAll();

    NotificationRecorder recorder(Center, First);
    Center.Post<NotificationChanged>(First);
    Center.Post<NotificationEntryAdded>(First, 7);
    Center.Post<NotificationChanged>(First);
    Center.FireAll();
    EXPECT_THAT(recorder.Names(),
                ElementsAre("Model.NotificationChanged", "Model.NotificationEntryAdded", "Model.NotificationChanged"));
}

TEST_F(NotificationCenterTest, WhatAListenerPostsGoesOutInALaterPassOfTheSameCall) {
    Listener relay([this] {
        Center.Post<NotificationChanged>(Second);
        // Returns without delivering because a delivery is already running; were it to recurse, e
        // would be heard before r.
        Center.FireAll();
        Heard += 'r';
    });
    Listener end(Note('e'));
    Center.AddListener(First.SenderId(), relay);
    Center.AddListener(Second.SenderId(), end);

    Center.Post<NotificationChanged>(First);
    Center.FireAll();
    EXPECT_EQ(Heard, "re");
}

TEST_F(NotificationCenterTest, AListenerRemovedDuringADeliveryStillHearsItButADestroyedOneDoesNot) {
    Listener removed(Note('r'));
    auto destroyed = std::make_unique<Listener>(Note('d'));
    Listener remover([&] {
        Center.RemoveListener(First.SenderId(), removed);
        destroyed.reset();
    });
    // The order matters: remover runs first and acts on the two still due. The r comes from the
    // first round alone; in the second, the removal and the reset find nothing left to do.
    for (auto* listener : {&remover, &removed, destroyed.get()}) Center.AddListener(First.SenderId(), *listener);

    for (int i = 0; i < 2; ++i) {
        Center.Post<NotificationChanged>(First);
        Center.FireAll();
    }
    EXPECT_EQ(Heard, "r");
}

TEST_F(NotificationCenterTest, AnObserverMayDestroyAnother) {
    auto victim = std::make_unique<Observer>(Note('v'));
    Observer killer([&] { victim.reset(); });
    Center.AddObserver(*victim);
    // Added last and so called first, which destroys the victim while the same Post still has it
    // ahead.
    Center.AddObserver(killer);

    Center.Post<NotificationChanged>(First);
    Center.Post<NotificationChanged>(First);
    EXPECT_EQ(Heard, "");
}

TEST_F(NotificationCenterTest, AFailingListenerCostsTheRestOfItsPassOnly) {
    Listener failing([] { throw Error("broken view"); });
    Center.AddListener(First.SenderId(), failing);
    NotificationRecorder recorder(Center, Second);

    // First's listener throws before Second's turn, so Second's notification is lost rather than
    // kept for the next call. The one posted afterwards arrives, so the error does not leave the
    // center stuck in a delivery.
    Center.Post<NotificationChanged>(First);
    Center.Post<NotificationChanged>(Second);
    EXPECT_ERROR(Center.FireAll(), Error, "broken view");

    Center.Post<NotificationDeviceProfit>(Second);
    Center.FireAll();
    EXPECT_THAT(recorder.Names(), ElementsAre("Model.NotificationDeviceProfit"));
}

TEST_F(NotificationCenterTest, ASenderAtADeadOnesAddressDoesNotInheritItsListeners) {
    std::optional<Sender> sender(std::in_place);
    NotificationRecorder recorder(Center, *sender);
    // Destroys the old sender and builds another in the same storage, so listeners must be tied to
    // the sender's id and not to its address.
    sender.emplace();

    Center.Post<NotificationChanged>(*sender);
    Center.FireAll();
    EXPECT_THAT(recorder.Received, IsEmpty());
}

} // namespace
} // namespace wardwell
