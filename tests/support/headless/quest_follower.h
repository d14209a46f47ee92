#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/ordered_map.h"

namespace wardwell {

class CabinetEntity;
class HeadlessGame;
class ICommandHandler;

/// Plays the shipped game through the command facade, without ads or gold. Once a second it takes what there is to
/// take, buys the cheapest step that a quest asks for, and on the side any upgrade that is small change beside that.
class QuestFollower {
public:
    explicit QuestFollower(HeadlessGame& game) : _game(game) {}

    void PlayOneSecond();
    /// False when the quest is still not completed at that game time.
    bool PlayUntilCompleted(const std::string& questId, std::int64_t deadline);

    /// The game time at which each quest was completed.
    OrderedMap<std::string, std::int64_t> Completed;
    /// The longest stretch so far, in milliseconds, in which the player could afford nothing at all.
    std::int64_t LongestWait = 0;
    /// Whether the player ever makes a purchase, by how the keys of the quests start that it brings closer, such as
    /// "xray_speed", "parking", "build_heart" or "move_town". The player who follows the quests buys everything.
    std::function<bool(std::string_view)> Buys = [](std::string_view) { return true; };
    /// Whether the player saves for a purchase as for one that a quest asks for, even when none does.
    std::function<bool(std::string_view)> SavesFor = [](std::string_view) { return false; };
    /// Runs when the player has the coins for the next location, just before it moves there.
    std::function<void()> BeforeMoving = [] {};

private:
    struct Purchase {
        /// How the keys of the quests start that this purchase brings closer.
        std::string QuestPrefix;
        BigInteger Price;
        std::function<void()> Buy;
    };

    ICommandHandler& Actions() const;
    void Collect();
    void FinishConstruction(std::int64_t dueBy);
    void CompleteQuests();
    void Shop();
    std::vector<Purchase> OnSale() const;
    void AddUpgrades(const CabinetEntity& cabinet, std::vector<Purchase>& sale) const;
    void AddFacilities(std::vector<Purchase>& sale) const;
    void AddNextBuilding(std::vector<Purchase>& sale) const;

    HeadlessGame& _game;
    std::int64_t _lastCouldBuy = 0;
};

} // namespace wardwell
