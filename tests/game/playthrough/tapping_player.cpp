/*
 * Plays the game by turns, choosing each tap from the quests that the model lists as active. A
 * turn clears the screen, works on each quest that is not done, collects from the finished ones,
 * and waits when nothing was completed. Settling is what fills Completed: it compares the active
 * keys with those remembered from the last time, so it has to run after each step that may end a
 * quest. A step that finds no way on throws an Error, which ends the turn.
 */
#include "tapping_player.h"

#include <algorithm>

#include "config/configs.h"
#include "engine/controls/scroll_view.h"
#include "model/game/game_entity.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/rules/cabinet_checker.h"
#include "model/wallet/wallet.h"
#include "support/game/player_habits.h"
#include "support/game/test_game.h"
#include "world/camera/camera_service.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

/// What to tap once "Go" has led there, by a word in the quest's key. The first that fits holds.
constexpr std::pair<const char*, const char*> Purchases[] = {
    {"reception_speed", "UINurseBlock/Buy"}, {"_level_", "LevelUpgrade/Buy"},
    {"_devices_", "DeviceUpgrade/Buy"},      {"_speed_", "TimeUpgrade/Buy"},
    {"_doctor_", "UIWindowStaffList/Hire"},  {"nurses", "UINurseBuyBlock/Hire"},
    {"parking", "UIWindowParking/Buy"},      {"campaign", "Reputation/Buy"},
    {"research", "ResearchCard/Buy"},        {"build", "UIPopupBuildDepartment/Build"},
    {"move", "UIPopupMoving/Move"}};
constexpr std::pair<const char*, const char*> Errands[] = {{"pharmacy", "Slot_300/Pharmacy"},
                                                           {"ambulance", "Stretcher"}};

bool Mentions(const QuestConfig& quest, const char* word) {
    return quest.Key.find(word) != std::string::npos;
}

} // namespace

void TappingPlayer::TakeTurn() {
    Settle();
    if (Quests().empty()) throw Error("There is no next step");
    const auto completedBefore = Completed.size();
    // The range is a list taken once, so collecting a reward may change the active quests without
    // upsetting the loop. Quests that start meanwhile get their turn next time.
    for (const auto* quest : Quests()) {
        if (!IsDone(*quest)) WorkOn(*quest);
        Settle();
        // A quest that has vanished also counts as done. The Settle above has already noted it in
        // Completed, and without that check this would look for a card that is gone.
        if (IsDone(*quest) && !Completed.Contains(quest->Key)) TapOnCard(*quest, "Collect");
        Settle();
    }
    // Waiting comes last because it may relaunch the game, and the quest pointers used above do
    // not outlive a launch.
    if (Completed.size() == completedBefore) Wait();
}

std::vector<const QuestConfig*> TappingPlayer::Quests() const {
    std::vector<const QuestConfig*> quests;
    for (const auto& quest : _game.Get<QuestContainer>().ActiveQuests().Values()) quests.push_back(&quest->Config());
    return quests;
}

bool TappingPlayer::IsDone(const QuestConfig& quest) const {
    const auto* entry = _game.Get<QuestContainer>().ActiveQuests().Find(quest.Key);
    return !entry || (*entry)->IsCriteriaMet();
}

void TappingPlayer::Settle() {
    if (!ReturnToHud(_game)) throw Error("Something on the screen does not close");
    const auto& active = _game.Get<QuestContainer>().ActiveQuests();
    // The exchange stores the current keys and hands back the former ones. With a and b known and
    // b and c active now, a is noted as completed at this moment, and b and c are remembered.
    for (const auto& key : std::exchange(_known, {active.Keys().begin(), active.Keys().end()}))
        if (!active.Contains(key)) Completed[key] = _game.Get<GameEntity>().NowTicks();
}

void TappingPlayer::TapOnCard(const QuestConfig& quest, const char* button) {
    auto screen = _game.Screen();
    screen.Tap("UIHud/Quest");
    screen.Wait(.3f);
    const auto description = quest.View.As<QuestViewCommonConfig>()->DescriptionIdRef()->Text();
    for (auto* card : screen.FindAll("UIWindowQuestsElement")) {
        // Cards are told apart by their displayed description, so two quests with the same text
        // would both lead to the first card.
        if (screen.Text(*card->Search("Description")) != description) continue;
        screen.Tap(*card->Search(button));
        return screen.Wait(.4f);
    }
    throw Error("The list does not show " + quest.Key);
}

void TappingPlayer::WorkOn(const QuestConfig& quest) {
    TapOnCard(quest, "Go");
    if (!_game.PlayUntil([&] { return _game.Get<CameraService>().CameraTargetId().empty(); }, 10s))
        throw Error("The camera does not come to rest for " + quest.Key);
    // Errands do not end the work on a quest: a key may match here and still go on to a purchase
    // below.
    for (const auto& [word, object] : Errands)
        if (Mentions(quest, word))
            for (auto* found : _game.Screen().FindAll(object)) _game.Screen().Tap(*found);

    if (Mentions(quest, "_doctor_")) TapIfOffered(_game, "Doctor/Change");
    for (const auto& [word, button] : Purchases)
        if (Mentions(quest, word)) return BuyUntilDone(quest, button);
}

void TappingPlayer::BuyUntilDone(const QuestConfig& quest, const char* button) {
    auto screen = _game.Screen();
    const auto& wallet = _game.Get<Wallet>();
    // Coins ever earned less coins held: 500 earned with 200 held gives 300. Income raises both
    // figures alike, so only a purchase moves the result. The loop ends once a round of tapping
    // leaves it unchanged.
    const auto spent = [&] { return wallet.AmountEarned("coins") - wallet.Amount("coins"); };
    for (BigInteger before = -1; spent() != before && !IsDone(quest);) {
        screen.Wait(.3f);
        before = spent();
        // Only the first doctor is sold for coins.
        if (!Mentions(quest, "_doctor_"))
            TapIfOffered(_game, button);
        else
            screen.Tap(button);
    }
}

void TappingPlayer::Wait() {
    _game.Play(20s);
    const bool needsPresence = std::ranges::any_of(
        Quests(), [](const QuestConfig* quest) { return quest->QuestTarget.As<QuestCameraTargetConfig>() != nullptr; });
    // Leaving is allowed only after 60 minutes of game time, and not while a quest has a camera
    // target.
    if (_game.Get<GameEntity>().NowTicks() > 60 * 60'000 && !needsPresence) _game.Relaunch(10min);
}

// The stretch must be longer than zero, since both rates are divided by it. Coins that rise from
// 1000 to 1600 over 3 minutes give 200 a minute.
TappingPlayer::Income TappingPlayer::MeasureIncome(std::chrono::minutes stretch) {
    Settle();
    // The lines fill first.
    _game.Play(1min);
    const auto earned = [&] { return _game.Get<Wallet>().AmountEarned("coins").ToDouble(); };
    const auto minutes = static_cast<double>(stretch.count());
    Income income{.Shown = _game.Get<CabinetChecker>().CalculateTotalEarningsPerMinute(1).ToDouble()};
    const auto before = earned();
    _game.Play(stretch);
    income.Earned = (earned() - before) / minutes;
    const auto beforeLeaving = earned();
    _game.Relaunch(stretch);
    Settle();
    income.Away = (earned() - beforeLeaving) / minutes;
    return income;
}

} // namespace wardwell
