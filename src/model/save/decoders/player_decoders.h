/*
 * Declares the read-only interfaces through which the saved parts of a player reach the code that
 * restores them, so that this code need not know the layout of the save. Values come in a few
 * shapes: getters for single values, methods that fill a map of the caller's, and nested decoders
 * that the caller comes to own. An optional string marks a value that may be missing, where a
 * plain string has to be there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/big_integer.h"
#include "base/ordered_map.h"
#include "model/clock/date_time_utils.h"
#include "model/save/decoders/decoder_list.h"

namespace wardwell {

/// The saved balances and earn statistics.
class IWalletDecoder {
public:
    // Decoders are owned and deleted through a unique_ptr to their interface, which needs a
    // virtual destructor; the interfaces below declare one for the same reason.
    virtual ~IWalletDecoder() = default;
    // Balances are keyed by the id of the money. For a first-layout save, UserEntityDecoder_v1
    // supplies at most one, the hard currency.
    virtual void DecodeWallet(OrderedMap<std::string, BigInteger>& balances) const = 0;
    virtual void DecodeEarnStats(OrderedMap<std::string, BigInteger>& earnStats) const = 0;
};

/// A saved amount of money.
class IPricePairDecoder {
public:
    virtual ~IPricePairDecoder() = default;
    // The type can be missing while the amount cannot, so a caller has to handle an amount that
    // names no money.
    virtual std::optional<std::string> MoneyType() const = 0;
    virtual BigInteger Amount() const = 0;
};

/// The saved building.
class IBuildingEntityDecoder {
public:
    virtual ~IBuildingEntityDecoder() = default;
    virtual std::optional<std::string> BuildingId() const = 0;
};

/// The saved location.
class ILocationEntityDecoder {
public:
    virtual ~ILocationEntityDecoder() = default;
    virtual std::optional<std::string> LocationId() const = 0;
};

/// A saved effect.
class IEffectEntityDecoder {
public:
    virtual ~IEffectEntityDecoder() = default;
    virtual std::string ConfigKey() const = 0;
    virtual std::int64_t ExpiredAt() const = 0;
};

/// The saved effects.
class IEffectContainerDecoder {
public:
    virtual ~IEffectContainerDecoder() = default;
    virtual DecoderList<IEffectEntityDecoder> Effects() const = 0;
};

/// The saved parameters.
class IParameterContainerDecoder {
public:
    virtual ~IParameterContainerDecoder() = default;
    // For a first-layout save, the bought hard currency comes through here as well as through the
    // wallet, if the config has its parameter.
    virtual void DecodeValues(OrderedMap<std::string, std::int64_t>& values) const = 0;
};

/// The saved timers.
class ITimerContainerDecoder {
public:
    virtual ~ITimerContainerDecoder() = default;
    virtual void DecodeTimers(OrderedMap<std::string, std::int64_t>& timers) const = 0;
};

/// The saved income that the player has yet to take.
class IOfflineRewardEntityDecoder {
public:
    virtual ~IOfflineRewardEntityDecoder() = default;
    // An amount of money is a BigInteger, as in the wallet, and may exceed 64 bits; the ticks may
    // not.
    virtual BigInteger BaseRewardAmount() const = 0;
    virtual std::int64_t RewardTicks() const = 0;
};

/// The saved miner run.
class IMinerEntityDecoder {
public:
    virtual ~IMinerEntityDecoder() = default;
    virtual std::int64_t StartAt() const = 0;
    virtual std::int64_t FinishAt() const = 0;
    virtual std::int64_t RewardAt() const = 0;
    // The reward is a decoder of its own that the caller owns, so its money and amount are read in
    // a second step.
    virtual std::unique_ptr<IPricePairDecoder> Reward() const = 0;
};

/// A saved staff member.
class IStaffEntityDecoder {
public:
    virtual ~IStaffEntityDecoder() = default;
    virtual std::string ConfigKey() const = 0;
    // Unlike the config key, this may be missing: a staff member can be saved without a room.
    virtual std::optional<std::string> RoomConfigId() const = 0;
    virtual bool IsDirector() const = 0;
    virtual bool IsAssigned() const = 0;
};

/// The saved staff.
class IStaffContainerDecoder {
public:
    virtual ~IStaffContainerDecoder() = default;
    virtual DecoderList<IStaffEntityDecoder> StaffEntities() const = 0;
};

/// A saved coupon.
class IBonusCouponEntityDecoder {
public:
    virtual ~IBonusCouponEntityDecoder() = default;
    // A coupon carries nothing but its key, so its presence in the list is what marks it as
    // redeemed.
    virtual std::string ConfigKey() const = 0;
};

/// The saved redeemed coupons.
class IBonusCouponContainerDecoder {
public:
    virtual ~IBonusCouponContainerDecoder() = default;
    virtual DecoderList<IBonusCouponEntityDecoder> BonusCoupons() const = 0;
};

/// The saved mute flags.
class IAudioEntityDecoder {
public:
    virtual ~IAudioEntityDecoder() = default;
    virtual bool DecodeSoundMuted() const = 0;
    virtual bool DecodeMusicMuted() const = 0;
};

/// The saved first-day markers.
class IAnalyticsDataDecoder {
public:
    virtual ~IAnalyticsDataDecoder() = default;
    // DecodeAnalytics supplies a decoder even for a save without an analytics block, so these
    // values can be read for both layouts.
    virtual UtcTime FirstOpen() const = 0;
    virtual bool IsNewUser() const = 0;
    virtual int WatchedAdsDayZero() const = 0;
};

} // namespace wardwell
