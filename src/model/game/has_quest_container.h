#pragma once

namespace wardwell {

class QuestContainer;

/// Something that scripts can give quests to.
class IHasQuestContainer {
public:
    virtual ~IHasQuestContainer() = default;
    virtual wardwell::QuestContainer& QuestContainer() const = 0;
};

} // namespace wardwell
