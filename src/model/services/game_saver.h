#pragma once

namespace wardwell {

/// Stores the game as it stands.
class IGameSaver {
public:
    virtual ~IGameSaver() = default;
    virtual void Save() = 0;
};

} // namespace wardwell
