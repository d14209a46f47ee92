#include "support/headless/quest_chain.h"

#include <algorithm>

#include "config/configs.h"

namespace wardwell {

std::set<std::string> QuestsBeforeTheMoveTo(const IConfigManager& tables, std::string_view locationId) {
    const auto move = "move_" + std::string(locationId);
    std::set<std::string> before;
    // The stages are packs, in the order of the chain.
    for (const auto& pack : tables.QuestPackTable().Values()) {
        if (std::ranges::find(pack.Quests, move) != pack.Quests.end()) return before;
        before.insert(pack.Quests.begin(), pack.Quests.end());
    }
    return {};
}

} // namespace wardwell
