#pragma once

#include <memory>

#include "model/save/decoder.h"
#include "model/save/decoders/game_decoders.h"

namespace wardwell {

class IConfigManager;

/// Picks the decoder of the player state by the layout of the save.
class UserEntityDecoderFactory {
public:
    UserEntityDecoderFactory(const IConfigManager& configManager, const IUtcClock& utcClock)
        : _configManager(configManager), _utcClock(utcClock) {}

    /// `data` is the "User" object, or the whole document of the first layout.
    std::unique_ptr<IUserEntityDecoder> Decode(int version, DecoderPtr data) const;

private:
    const IConfigManager& _configManager;
    const IUtcClock& _utcClock;
};

/// Picks the decoder of a whole save by its "SaveVersion". A version from the future is read as the current layout.
class GameEntityDecoderFactory {
public:
    GameEntityDecoderFactory(const UserEntityDecoderFactory& users, const IUtcClock& utcClock)
        : _users(users), _utcClock(utcClock) {}

    std::unique_ptr<IGameEntityDecoder> Decode(DecoderPtr root) const;
    /// Whether a document is of the first layout, of which the new game keeps only the bought hard currency.
    static bool IsFirstLayout(const DecoderPtr& root);

private:
    const UserEntityDecoderFactory& _users;
    const IUtcClock& _utcClock;
};

} // namespace wardwell
