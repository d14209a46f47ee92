#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace wardwell {

class TestGame;
struct QuestConfig;

/// Follows the quests without ads or gold. It may look at the model to decide, but it acts by taps alone.
class TappingPlayer {
public:
    explicit TappingPlayer(TestGame& game) : _game(game) {}

    /// Does what the quests ask for and the purse allows, or else waits. Fails when there is no next step.
    void TakeTurn();

    /// Coins a minute: what the hospital's figures show, what its rooms earn while the player looks on and buys
    /// nothing, and what as long a time away pays.
    struct Income {
        double Shown = 0;
        double Earned = 0;
        double Away = 0;
    };
    /// Watches the hospital for a while, then closes the game for as long and comes back.
    Income MeasureIncome(std::chrono::minutes stretch);

    /// The game time at which each quest was seen to be completed.
    OrderedMap<std::string, std::int64_t> Completed;

private:
    std::vector<const QuestConfig*> Quests() const;
    /// Returns to the HUD, and notes the quests that are gone since the last time.
    void Settle();
    /// Taps a button on the quest's card in the list.
    void TapOnCard(const QuestConfig& quest, const char* button);
    void WorkOn(const QuestConfig& quest);
    void BuyUntilDone(const QuestConfig& quest, const char* button);
    bool IsDone(const QuestConfig& quest) const;
    void Wait();

    TestGame& _game;
    /// By key, since rows do not outlive a launch.
    std::vector<std::string> _known;
};

} // namespace wardwell
