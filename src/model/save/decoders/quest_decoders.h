#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/big_integer.h"
#include "model/save/decoders/decoder_list.h"

namespace wardwell {

/// How a firing counts towards a trigger criterion: by its own count, or as one. The values are saved.
enum class TriggerLogicType { Default = 0, Incremental = 1 };

/// The saved count of a trigger criterion.
class IQuestCriteriaCheckerTriggerDecoder {
public:
    virtual ~IQuestCriteriaCheckerTriggerDecoder() = default;
    virtual wardwell::TriggerLogicType TriggerLogicType() const = 0;
    virtual std::string TriggerId() const = 0;
    virtual BigInteger TriggerCount() const = 0;
};

/// The saved state of a quest's criterion. Only the trigger criterion has any.
class IQuestCriteriaCheckerDecoder {
public:
    virtual ~IQuestCriteriaCheckerDecoder() = default;
    virtual std::unique_ptr<IQuestCriteriaCheckerTriggerDecoder> ConcreteQuestCriteriaCheckerDecoder() const = 0;
};

/// A saved quest.
class IQuestEntryDecoder {
public:
    virtual ~IQuestEntryDecoder() = default;
    virtual std::string QuestId() const = 0;
    virtual std::int64_t StartAt() const = 0;
    /// Null when the quest saved no criterion state.
    virtual std::unique_ptr<IQuestCriteriaCheckerDecoder> DecodeCriteria() const = 0;
    virtual bool IsCriteriaMarkedCompleted() const = 0;
};

/// The saved active quests.
class IQuestContainerDecoder {
public:
    virtual ~IQuestContainerDecoder() = default;
    virtual DecoderList<IQuestEntryDecoder> Quests() const = 0;
};

} // namespace wardwell
