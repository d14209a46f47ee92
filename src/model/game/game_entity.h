#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "model/clock/clock.h"
#include "model/game/model_command.h"
#include "model/save/encodable.h"

namespace wardwell {

class AudioEntity;
class IGameEntityDecoder;
class INotificationCenter;
class UserEntity;

/// The root of the game state and of its save document, and the model's clock.
class GameEntity final : public IClock, public IEncodable {
public:
    class Factory;

    GameEntity(std::int64_t ticks, UserEntity& user, INotificationCenter& notificationCenter,
               wardwell::AudioEntity& audioEntity);

    std::int64_t NowTicks() const override { return _nowTicks; }
    UserEntity& User() const { return _user; }
    wardwell::AudioEntity& AudioEntity() const { return _audioEntity; }
    bool NeedBornBonus() const { return _needBornBonus; }
    void SetNeedBornBonus(bool needBornBonus) { _needBornBonus = needBornBonus; }

    /// Runs a player action and tells the listeners. One that throws keeps what it changed and tells nobody yet.
    void ProcessCommand(IModelCommandVoid& command) {
        command.Execute();
        FinishStep();
    }

    template <class T>
    void ProcessCommand(IModelCommand<T>& command, const std::type_identity_t<T>& argument) {
        command.Execute(argument);
        FinishStep();
    }

    void Encode(IEncoder& encoder) const override;

    /// Moves the clock towards `ticks`, but no further than the next event time, whose events it then works off.
    void SetTicks(std::int64_t ticks);
    /// Jumps forward over time whose events are booked elsewhere.
    void ResetTicks(std::int64_t ticks);
    void FinalizeNextTick();

private:
    void FinishStep();

    std::int64_t _nowTicks;
    UserEntity& _user;
    INotificationCenter& _notificationCenter;
    wardwell::AudioEntity& _audioEntity;
    bool _needBornBonus = false;
};

/// Fills the still empty player state from a decoder and puts a root on it.
class GameEntity::Factory {
public:
    Factory(INotificationCenter& notificationCenter, UserEntity& user, wardwell::AudioEntity& audioEntity)
        : _notificationCenter(notificationCenter), _user(user), _audioEntity(audioEntity) {}

    std::unique_ptr<GameEntity> CreateFromDecoder(const IGameEntityDecoder& decoder) const;

private:
    INotificationCenter& _notificationCenter;
    UserEntity& _user;
    wardwell::AudioEntity& _audioEntity;
};

} // namespace wardwell
