#pragma once

#include <vector>

#include "config/i_config.h"

namespace wardwell {

class QuestContainer;

/// Tells what the active quests want the player to tap next.
class IHintResolver {
public:
    virtual ~IHintResolver() = default;

    /// Quest by quest, each in its own order. The next call overwrites the list.
    virtual const std::vector<const IConfig*>& Hints() const = 0;

    /// The first hint of a kind that `matches`; null when there is none.
    template <class Hint, class Matches>
    const Hint* Find(const Matches& matches) const {
        for (const IConfig* config : Hints())
            if (const auto* hint = dynamic_cast<const Hint*>(config); hint && matches(*hint)) return hint;
        return nullptr;
    }

    template <class Hint>
    const Hint* Find() const {
        return Find<Hint>([](const Hint&) { return true; });
    }
};

/// Gathers the hints into one list that it reuses, since dozens of views keep asking.
class HintResolver final : public IHintResolver {
public:
    explicit HintResolver(const QuestContainer& questContainer) : _questContainer(questContainer) {}

    const std::vector<const IConfig*>& Hints() const override;

private:
    const QuestContainer& _questContainer;
    mutable std::vector<const IConfig*> _hints;
};

} // namespace wardwell
