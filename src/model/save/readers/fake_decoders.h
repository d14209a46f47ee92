/*
 * Answers the decoder interfaces with constants, so that a new player or an absent part can be
 * loaded through the same calls as a real save. GameEntityBornPlayerDecoder is the root: it takes
 * the time once and hands it to the user decoder, which makes a new fake for each part it is asked
 * for. The factories of the document readers also use some of these fakes singly, in place of a
 * part that the save lacks. None of them reads a document; the little state they hold comes in
 * through their constructors.
 */
#pragma once

// Decoders of fixed values: the state of a new player, and of the parts that an older save lacks.

#include <utility>

#include "model/save/decoders/game_decoders.h"

namespace wardwell {

/// A wallet that holds all it ever earned.
class WalletFakeDecoder final : public IWalletDecoder {
public:
    // Without an argument the wallet is empty. Given 100 of some money, it reports a balance of
    // 100 and 100 earned, as both reads answer from the same amounts.
    explicit WalletFakeDecoder(OrderedMap<std::string, BigInteger> amounts = {}) : _amounts(std::move(amounts)) {}

    // Assigns, so entries that the caller's map already held are gone afterwards, even when the
    // amounts are empty.
    void DecodeWallet(OrderedMap<std::string, BigInteger>& balances) const override { balances = _amounts; }
    void DecodeEarnStats(OrderedMap<std::string, BigInteger>& earnStats) const override { earnStats = _amounts; }

private:
    OrderedMap<std::string, BigInteger> _amounts;
};

/// The given parameters.
class ParameterContainerFakeDecoder final : public IParameterContainerDecoder {
public:
    explicit ParameterContainerFakeDecoder(OrderedMap<std::string, std::int64_t> values = {})
        : _values(std::move(values)) {}

    // Replaces the whole map; with the default values this empties it.
    void DecodeValues(OrderedMap<std::string, std::int64_t>& values) const override { values = _values; }

private:
    OrderedMap<std::string, std::int64_t> _values;
};

/// No money.
struct PricePairFakeDecoder final : IPricePairDecoder {
    // No type goes with an amount of 0, so code that uses the amount has to be ready for a price
    // without a type.
    std::optional<std::string> MoneyType() const override { return std::nullopt; }
    BigInteger Amount() const override { return 0; }
};

/// No building.
struct BuildingEntityFakeDecoder final : IBuildingEntityDecoder {
    // None means no building. It is an answer that the caller has to handle, not a failure.
    std::optional<std::string> BuildingId() const override { return std::nullopt; }
};

/// No location.
struct LocationEntityFakeDecoder final : ILocationEntityDecoder {
    std::optional<std::string> LocationId() const override { return std::nullopt; }
};

/// No rooms.
struct RoomContainerFakeDecoder final : IRoomContainerDecoder {
    // An empty list and not a null one, so a loop over the rooms needs no special case.
    DecoderList<IRoomEntityDecoder> Rooms() const override { return {}; }
};

/// No effects.
struct EffectContainerFakeDecoder final : IEffectContainerDecoder {
    DecoderList<IEffectEntityDecoder> Effects() const override { return {}; }
};

/// No quests.
struct QuestContainerFakeDecoder final : IQuestContainerDecoder {
    DecoderList<IQuestEntryDecoder> Quests() const override { return {}; }
};

/// No timers.
struct TimerContainerFakeDecoder final : ITimerContainerDecoder {
    // Leaves the map as it is, where ParameterContainerFakeDecoder would replace its contents.
    // JsonDecoder does the same for an absent map, so a caller that wants no timers must pass an
    // empty one.
    void DecodeTimers(OrderedMap<std::string, std::int64_t>&) const override {}
};

/// No income waiting.
struct OfflineRewardEntityFakeDecoder final : IOfflineRewardEntityDecoder {
    BigInteger BaseRewardAmount() const override { return 0; }
    // Zero is also what JsonDecoder gives for an absent number.
    std::int64_t RewardTicks() const override { return 0; }
};

/// No miner run.
struct MinerEntityFakeDecoder final : IMinerEntityDecoder {
    // With all three times at 0 the start, the finish and the reward coincide, so no run has any
    // length.
    std::int64_t StartAt() const override { return 0; }
    std::int64_t FinishAt() const override { return 0; }
    std::int64_t RewardAt() const override { return 0; }
    // The reward is a price of nothing and not a null pointer. PricePairDecoderFactory falls back
    // to the same fake when a saved run has no reward.
    std::unique_ptr<IPricePairDecoder> Reward() const override { return std::make_unique<PricePairFakeDecoder>(); }
};

/// No staff.
struct StaffContainerFakeDecoder final : IStaffContainerDecoder {
    DecoderList<IStaffEntityDecoder> StaffEntities() const override { return {}; }
};

/// No coupons redeemed.
struct BonusCouponContainerFakeDecoder final : IBonusCouponContainerDecoder {
    DecoderList<IBonusCouponEntityDecoder> BonusCoupons() const override { return {}; }
};

/// Nothing muted.
struct AudioEntityFakeDecoder final : IAudioEntityDecoder {
    bool DecodeSoundMuted() const override { return false; }
    bool DecodeMusicMuted() const override { return false; }
};

/// A player who comes now.
class FakeAnalyticsDataDecoder final : public IAnalyticsDataDecoder {
public:
    // The time is handed in and not read from a clock, so FirstOpen gives the same answer at each
    // call.
    explicit FakeAnalyticsDataDecoder(UtcTime now) : _now(now) {}

    UtcTime FirstOpen() const override { return _now; }
    // Agrees with the default that AnalyticsDataDecoder_v1 takes when the save lacks this marker;
    // the two should change together.
    bool IsNewUser() const override { return true; }
    int WatchedAdsDayZero() const override { return 0; }

private:
    UtcTime _now;
};

/// A player who owns nothing yet.
class UserEntityFakeDecoder : public IUserEntityDecoder {
public:
    // Of the parts made here, only the analytics data makes use of the time.
    explicit UserEntityFakeDecoder(UtcTime now) : _now(now) {}

    // None means that no dialog is saved for this player.
    std::optional<std::string> DialogId() const override { return std::nullopt; }
    // This and the getters below make a new decoder at each call and give it to the caller. None
    // of them returns null here, so the loading code can go straight on to the part's own values.
    std::unique_ptr<IWalletDecoder> Wallet() const override { return std::make_unique<WalletFakeDecoder>(); }
    std::unique_ptr<IBuildingEntityDecoder> BuildingEntity() const override {
        return std::make_unique<BuildingEntityFakeDecoder>();
    }
    std::unique_ptr<ILocationEntityDecoder> LocationEntity() const override {
        return std::make_unique<LocationEntityFakeDecoder>();
    }
    std::unique_ptr<IRoomContainerDecoder> RoomContainer() const override {
        return std::make_unique<RoomContainerFakeDecoder>();
    }
    std::unique_ptr<IEffectContainerDecoder> EffectContainer() const override {
        return std::make_unique<EffectContainerFakeDecoder>();
    }
    std::unique_ptr<IParameterContainerDecoder> ParameterContainer() const override {
        return std::make_unique<ParameterContainerFakeDecoder>();
    }
    std::unique_ptr<IQuestContainerDecoder> QuestContainer() const override {
        return std::make_unique<QuestContainerFakeDecoder>();
    }
    std::unique_ptr<ITimerContainerDecoder> TimerContainer() const override {
        return std::make_unique<TimerContainerFakeDecoder>();
    }
    std::unique_ptr<IOfflineRewardEntityDecoder> OfflineReward() const override {
        return std::make_unique<OfflineRewardEntityFakeDecoder>();
    }
    std::unique_ptr<IMinerEntityDecoder> MinerEntity() const override {
        return std::make_unique<MinerEntityFakeDecoder>();
    }
    std::unique_ptr<IStaffContainerDecoder> StaffContainer() const override {
        return std::make_unique<StaffContainerFakeDecoder>();
    }
    std::unique_ptr<IBonusCouponContainerDecoder> BonusCouponContainer() const override {
        return std::make_unique<BonusCouponContainerFakeDecoder>();
    }
    std::unique_ptr<IAnalyticsDataDecoder> AnalyticsDataDecoder() const override {
        // Passes on the stored time, so that analytics decoders made at different moments agree on
        // the first open.
        return std::make_unique<FakeAnalyticsDataDecoder>(_now);
    }

protected:
    // Protected, so that a derived decoder that replaces single parts can use the same moment.
    UtcTime _now;
};

/// The game of a new player, which the born bonus then furnishes.
class GameEntityBornPlayerDecoder : public IGameEntityDecoder {
public:
    // Reads the clock once and does not keep it, so the clock need not outlive this object. Each
    // UserEntity made later gets this same time, however long after.
    explicit GameEntityBornPlayerDecoder(const IUtcClock& utcClock) : _now(utcClock.UtcNow()) {}

    std::unique_ptr<IUserEntityDecoder> UserEntity() const override {
        return std::make_unique<UserEntityFakeDecoder>(_now);
    }
    std::unique_ptr<IAudioEntityDecoder> AudioEntity() const override {
        return std::make_unique<AudioEntityFakeDecoder>();
    }
    // A new game has no time behind it, so its ticks start from 0.
    std::int64_t Ticks() const override { return 0; }
    bool NeedBornBonus() const override { return true; }

private:
    UtcTime _now;
};

} // namespace wardwell
