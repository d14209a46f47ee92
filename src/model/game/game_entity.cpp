/*
 * Moves game time forward one event time at a time. Each step lets the user state act, works out
 * the next event time and then fires the queued notifications.
 */
#include "model/game/game_entity.h"

#include <algorithm>

#include "model/game/user_entity.h"
#include "model/notifications/notification_interfaces.h"
#include "model/player/audio_entity.h"
#include "model/save/decoders/game_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

GameEntity::GameEntity(std::int64_t ticks, UserEntity& user, INotificationCenter& notificationCenter,
                       wardwell::AudioEntity& audioEntity)
    : _nowTicks(ticks), _user(user), _notificationCenter(notificationCenter), _audioEntity(audioEntity) {
    FinalizeNextTick();
}

void GameEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("User", _user);
    encoder.EncodeInRange("Ticks", _nowTicks, SaveLimits::Ticks);
    encoder.Encode("Audio", _audioEntity);
    encoder.Encode("SaveVersion", CurrentSaveVersion);
}

void GameEntity::SetTicks(std::int64_t ticks) {
    if (ticks < _nowTicks) return;
    const auto due = _user.NextTickAt();
    if (ticks < due) {
        _nowTicks = ticks;
        return;
    }
    // At 1000 with an event due at 1500, a call for 4000 stops at 1500, so the caller must call
    // again to get further. The maximum keeps an overdue event from turning the clock back.
    _nowTicks = std::max(_nowTicks, due);
    _user.Tick();
    FinishStep();
}

void GameEntity::ResetTicks(std::int64_t ticks) {
    _nowTicks = std::max(_nowTicks, ticks);
}

void GameEntity::FinalizeNextTick() {
    _user.FinalizeNextTick();
}

void GameEntity::FinishStep() {
    // Finalizing comes first, so listeners see a next event time that already reflects this step.
    FinalizeNextTick();
    _notificationCenter.FireAll();
}

std::unique_ptr<GameEntity> GameEntity::Factory::CreateFromDecoder(const IGameEntityDecoder& decoder) const {
    // The constructor finalizes the state before it is loaded, so the loaded game needs another
    // FinalizeNextTick before its clock moves.
    auto game = std::make_unique<GameEntity>(decoder.Ticks(), _user, _notificationCenter, _audioEntity);
    _user.SetupFromDecoder(*decoder.UserEntity());
    _audioEntity.SetupFromDecoder(*decoder.AudioEntity());
    game->SetNeedBornBonus(decoder.NeedBornBonus());
    return game;
}

} // namespace wardwell
