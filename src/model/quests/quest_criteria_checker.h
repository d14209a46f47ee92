#pragma once

#include <memory>
#include <string_view>

#include "base/big_integer.h"

namespace wardwell {

class IQuestCriteriaCheckerDecoder;
struct IConfig;

/// How far a quest has come, such as 3 of 5.
class IQuestProgress {
public:
    virtual ~IQuestProgress() = default;

    virtual BigInteger CurrentProgress() const = 0;
    virtual BigInteger TargetProgress() const = 0;
};

/// Tells whether a quest's criterion holds. One that has state to save is also an `IEncodable`.
class IQuestCriteriaChecker {
public:
    virtual ~IQuestCriteriaChecker() = default;

    virtual std::string_view TypeName() const = 0;
    virtual bool CheckCriteria() const = 0;
    /// Null for a criterion that simply holds or does not.
    virtual const IQuestProgress* GetProgress() const = 0;
    /// Stops following the game, because the quest is over.
    virtual void Dispose() {}
};

/// Turns the kind of a criterion into its checker.
class IQuestCriteriaFactory {
public:
    virtual ~IQuestCriteriaFactory() = default;

    /// Null without a config, and for the kinds that have no checker.
    virtual std::unique_ptr<IQuestCriteriaChecker> CreateCriteria(const IConfig* config) const = 0;
    /// Fails for a kind that saves no state.
    virtual std::unique_ptr<IQuestCriteriaChecker> CreateCriteriaFromDecoder(
        const IConfig* config, const IQuestCriteriaCheckerDecoder& decoder) const = 0;
};

} // namespace wardwell
