/*
 * Checks which local notifications the platform holds when the game pauses, resumes, closes or
 * launches. The fixture launches a game at 11:00 local time and replaces notification constants; a
 * test then adds reminders or timers and pauses the app. The pause or close builds the list from
 * the state at that moment, so all setup has to come first. Schedule() turns the list into "time
 * channel" texts, in the order the game produced them rather than by time.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "config/configs.h"
#include "model/effects/effect_container.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "platform/application.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct LocalNotifications : testing::Test {
    LocalNotifications() {
        auto& time = *Game.Launch().Outside().Simulation();
        // The expected times are local, so the UTC clock is set to 11:00 less the local offset; a
        // zone two hours ahead of UTC gives 09:00.
        const auto utcOffset = time.LocalNow().time_since_epoch() - time.UtcNow().time_since_epoch();
        time.SetUtcNow(UtcTime((Today + 11h).time_since_epoch() - utcOffset));
        // Both end hours count as silent: with 22 and 8, reminders at 22:00 and 08:00 are quiet,
        // those at 21:00 and 09:00 are not.
        Constants().SilentIntervalLocalHourStart = 22;
        Constants().SilentIntervalLocalHourEnd = 8;
        Constants().ReturnNotifications.clear();
        // Ninety minutes from 11:00 give the 12:30 entry in the expected lists.
        const_cast<ConstantConfig&>(Configs().Constant()).MaxOfflineMinutes = 90;
    }

    void RemindToReturn(int day, int hour) {
        auto& reminder = Constants().ReturnNotifications.emplace_back();
        reminder.DelayDays = day;
        reminder.LocalHour = hour;
        // Scheduling fails for a reminder without a text, so an existing one is borrowed.
        reminder.Text = Constants().X2LocalizationId;
    }
    std::vector<std::string> Schedule() {
        std::vector<std::string> schedule;
        for (const auto& entry : Game.Outside().ScheduledNotifications())
            schedule.push_back(entry.value("fireTime", "") + " " + entry.value("channel", ""));
        return schedule;
    }
    const IConfigManager& Configs() { return Game.Get<IConfigManager>(); }
    NotificationConstantConfig& Constants() {
        return const_cast<NotificationConstantConfig&>(Configs().NotificationConstant());
    }

    static constexpr std::chrono::local_days Today{std::chrono::year(2031) / 4 / 9};
    TestGame Game;
};

TEST_F(LocalNotifications, AreScheduledInTheBackgroundAndQuietAtNight) {
    // 10:00 today has passed at 11:00, so five reminders give four entries; the offline one makes
    // it five again.
    for (const auto& [day, hour] : {std::pair{0, 10}, {0, 21}, {0, 22}, {1, 8}, {1, 9}}) RemindToReturn(day, hour);
    Game.Outside().App().SetPaused(true);
    EXPECT_THAT(Schedule(),
                ElementsAre("2031-04-09 21:00:00 general", "2031-04-09 22:00:00 silent", "2031-04-10 08:00:00 silent",
                            "2031-04-10 09:00:00 general", "2031-04-09 12:30:00 general"));
    Game.Outside().App().SetPaused(false);
    EXPECT_THAT(Schedule(), IsEmpty());

    Game.Close();
    EXPECT_EQ(Schedule().size(), 5u);
    Game.Launch();
    EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(LocalNotifications, AreQuietInHoursThatDoNotCrossMidnight) {
    Constants().SilentIntervalLocalHourStart = 1;
    Constants().SilentIntervalLocalHourEnd = 5;
    for (const auto& [day, hour] : {std::pair{0, 19}, {1, 0}, {1, 1}, {1, 5}, {1, 6}}) RemindToReturn(day, hour);
    Game.Outside().App().SetPaused(true);
    EXPECT_THAT(Schedule(), ElementsAre("2031-04-09 19:00:00 general", "2031-04-10 00:00:00 general",
                                        "2031-04-10 01:00:00 silent", "2031-04-10 05:00:00 silent",
                                        "2031-04-10 06:00:00 general", "2031-04-09 12:30:00 general"));
}

TEST_F(LocalNotifications, TellWhenDoubledIncomeAndABuildingSiteEnd) {
    const auto effect =
        Game.Get<EffectEntity::IFactory>().Create(*Configs().EarnBonusConstants().DisplayTimerEffectIdRef());
    effect->Prolong(600'000);
    Game.Get<EffectContainer>().AddEffect(effect);
    auto& rooms = Game.Get<RoomContainer>();
    const auto site = Game.Get<FrameEntity::IFactory>().Create(rooms.GenerateNextInstanceId(),
                                                               Configs().ConstructionFrameTable().begin()->second);
    rooms.AddRoom(site);
    // Puts a tick on the wall clock by its distance from the site's start at 11:00: 600,000 ms
    // later reads 11:10:00. The channel stays unchecked.
    const auto at = [&](std::int64_t tick) {
        return testing::StartsWith(DateTimeText(Today + 11h + std::chrono::milliseconds(tick - site->StartTime())));
    };

    Game.Outside().App().SetPaused(true);
    EXPECT_THAT(Schedule(),
                ElementsAre(at(effect->ExpiredAt()), "2031-04-09 12:30:00 general", at(site->NextTickAt())));
    EXPECT_EQ(Game.Outside().ScheduledNotifications()[2]["text"],
              Constants().ConstructionTimerLocalizationIdRef()->Text());
}

TEST_F(LocalNotifications, AMissingTextIsLoggedAndTheGameGoesOn) {
    // One reminder without a text leaves the whole list empty, without even the 12:30 entry.
    Constants().ReturnNotifications.emplace_back();
    Game.Outside().App().SetPaused(true);
    EXPECT_THAT(Schedule(), IsEmpty());
    EXPECT_THAT(Game.Logged.Errors,
                ElementsAre(testing::HasSubstr("ScheduleLocalNotifications failed with exception")));
}

} // namespace
} // namespace wardwell
