#pragma once

#include <string_view>

namespace wardwell {

class IConfigManager;
class UserEntity;
struct ConstructionConfig;
struct ConstructionLockedLocationConfig;
struct ConstructionSetConfig;

enum class ConstructionErrors { Success, NoMoney, InProgress, AlreadyBuilt, Locked };

std::string_view ToString(ConstructionErrors error);

/// What is left to build at the current location, and whether the next location is within reach.
class ConstructionChecker {
public:
    ConstructionChecker(const UserEntity& user, const IConfigManager& configManager)
        : _user(user), _configManager(configManager) {}

    /// `AlreadyBuilt` or `Success`: the price is its offer's business, and a set locks none of its constructions.
    ConstructionErrors CheckCanConstruct(const ConstructionSetConfig& set, int index, bool checkLocked = false) const;
    /// Whether any of the construction's rooms stands.
    bool IsBuildingExists(const ConstructionConfig& construction) const;
    bool ConstructionLockedLocationAvailable(const ConstructionLockedLocationConfig& config) const;
    /// The first that is not built; null when all are.
    const ConstructionConfig* GetCurrentConstruction() const;
    const ConstructionSetConfig& GetCurrentSet() const;

private:
    const UserEntity& _user;
    const IConfigManager& _configManager;
};

} // namespace wardwell
