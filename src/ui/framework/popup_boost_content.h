#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wardwell {

class CabinetEntity;

/// A time boost that waits for the player's answer.
struct PopupBoostContent {
    std::shared_ptr<CabinetEntity> Cabinet;
    std::function<void()> AdCallback, GoldCallback, RejectCallback;
    std::string PrefabPath;
    bool AdsFree = false;
};

} // namespace wardwell
