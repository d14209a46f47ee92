#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/save/decoders/player_decoders.h"
#include "model/save/decoders/quest_decoders.h"
#include "model/save/decoders/room_decoders.h"

namespace wardwell {

/// The layout of the save documents that this version of the game writes.
inline constexpr int CurrentSaveVersion = 3;

/// The saved player state, part by part.
class IUserEntityDecoder {
public:
    virtual ~IUserEntityDecoder() = default;
    virtual std::optional<std::string> DialogId() const = 0;
    virtual std::unique_ptr<IWalletDecoder> Wallet() const = 0;
    virtual std::unique_ptr<IBuildingEntityDecoder> BuildingEntity() const = 0;
    virtual std::unique_ptr<ILocationEntityDecoder> LocationEntity() const = 0;
    virtual std::unique_ptr<IRoomContainerDecoder> RoomContainer() const = 0;
    virtual std::unique_ptr<IEffectContainerDecoder> EffectContainer() const = 0;
    virtual std::unique_ptr<IParameterContainerDecoder> ParameterContainer() const = 0;
    virtual std::unique_ptr<IQuestContainerDecoder> QuestContainer() const = 0;
    virtual std::unique_ptr<ITimerContainerDecoder> TimerContainer() const = 0;
    virtual std::unique_ptr<IOfflineRewardEntityDecoder> OfflineReward() const = 0;
    virtual std::unique_ptr<IMinerEntityDecoder> MinerEntity() const = 0;
    virtual std::unique_ptr<IStaffContainerDecoder> StaffContainer() const = 0;
    virtual std::unique_ptr<IBonusCouponContainerDecoder> BonusCouponContainer() const = 0;
    virtual std::unique_ptr<IAnalyticsDataDecoder> AnalyticsDataDecoder() const = 0;
};

/// What a game is built from: a save of any layout, or the values of a new player.
class IGameEntityDecoder {
public:
    virtual ~IGameEntityDecoder() = default;
    virtual std::unique_ptr<IUserEntityDecoder> UserEntity() const = 0;
    virtual std::unique_ptr<IAudioEntityDecoder> AudioEntity() const = 0;
    virtual std::int64_t Ticks() const = 0;
    virtual bool NeedBornBonus() const = 0;
};

} // namespace wardwell
