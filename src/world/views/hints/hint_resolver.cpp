/*
 * Flattens the hints of the active quests into one shared list, skipping null entries.
 */
#include "world/views/hints/hint_resolver.h"

#include "app/util/enumerator_composition.h"
#include "config/quests/quest_configs.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"

namespace wardwell {

const std::vector<const IConfig*>& HintResolver::Hints() const {
    const auto hintsOf = [](const auto& quest) -> const auto& {
        return quest->Config().Hints();
    };
    // Each call empties and refills the list, so a caller that is looping over it must not ask for
    // the hints again.
    _hints.clear();
    for (const IConfig* hint :
         EnumeratorComposition(_questContainer.ActiveQuests().Values() | std::views::transform(hintsOf)))
        if (hint) _hints.push_back(hint);
    return _hints;
}

} // namespace wardwell
