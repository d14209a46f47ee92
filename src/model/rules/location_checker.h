#pragma once

#include <string_view>

namespace wardwell {

class UserEntity;
struct LocationConfig;

enum class MoveToLocationErrors { Success, NoMoney, AlreadyMoved, WrongOrder };

std::string_view ToString(MoveToLocationErrors error);

/// Where the hospital may move: to the next location in order, or to one outside the order.
class LocationChecker {
public:
    explicit LocationChecker(const UserEntity& user) : _user(user) {}

    MoveToLocationErrors CheckCanMove(const LocationConfig& location) const;

private:
    const UserEntity& _user;
};

} // namespace wardwell
